#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/ui_parts.h"

namespace potluck {

class Component;

// A passing displacement on top of an object's place. Animation writes it, so it never fights layout or game code.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  float rotation = 0;

  bool operator==(const Pose&) const = default;
};

// Where an object lies in its parent: a rectangle hung between two anchors.
struct Transform {
  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle; apart, they stretch the object
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // the fraction of its own rectangle that it turns and scales around
  Vec2 anchoredPosition;   // of the pivot, from the anchors
  Vec2 sizeDelta;          // added to the span of the anchors
  Vec2 localScale{1, 1};
  float rotation = 0;  // degrees
  Pose pose;

  static constexpr Transform Stretched() {
    Transform transform;
    transform.anchorMin = {0, 0};
    transform.anchorMax = {1, 1};
    return transform;
  }

  // Each takes the parent's own rectangle, around the parent's pivot.
  constexpr Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
  constexpr Rect RectIn(const Rect& parent) const {
    const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size - size * pivot};
  }
  Affine ToParent(const Rect& parent) const {
    return Affine::From(AnchorIn(parent) + anchoredPosition + pose.offset, rotation + pose.rotation,
                        localScale * pose.scale);
  }

  bool operator==(const Transform&) const = default;
};

// Which objects a look-up considers. The object that it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

// What stays the same when an object gets another parent.
enum class Keep { LocalLayout, WorldPosition };

// A node of a scene: a named rectangle with children and components. Sibling order is draw order.
// World coordinates are canvas units from the screen's bottom left corner.
class Object final : public Referable {
 public:
  ~Object();

  std::string name;
  Transform transform;
  UiParts ui;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Lifetime. Destruction happens at the end of the frame; the object leaves its parent's children at once.
  void Destroy();
  void DestroyChildren();
  bool isDestroyed() const;  // this object or an ancestor is waiting for that
  void SurviveSceneLoads();

  // Hierarchy. Only the root of a scene has no parent.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }  // copy it if the loop changes the list
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* GetChild(int index) const;
  Object& AddChild(std::string childName);
  void SetParent(Object& newParent, Keep keep = Keep::LocalLayout);
  bool IsWithin(const Object& ancestor) const;  // also true for itself
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Object* Find(std::string_view childPath) const;  // "Row/Label"; inactive children too
  Object* FindDescendant(std::string_view descendantName) const;
  std::string path() const;

  // Components. T may be any base class or interface.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T& AddComponent();  // on an active object, outside a builder, it wakes inside this call
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

  // Geometry.
  Rect rect() const;  // in its own coordinates, around its pivot
  Vec2 size() const { return rect().size(); }
  void SetSize(Vec2 size);
  Vec2 localPosition() const;  // of its pivot, from the parent's pivot
  void SetLocalPosition(Vec2 position);
  Vec2 position() const { return LocalToWorld().origin; }  // of its pivot, in the world
  void SetPosition(Vec2 position);
  Vec2 worldScale() const;
  Rect worldRect() const { return LocalToWorld().Bounds(rect()); }
  Affine LocalToWorld() const;

 private:
  friend class World;

  Object(std::string name, Object* parent);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActivity();
  void SpreadActivity(bool active, std::vector<Component*>& affected);
  Rect parentRect() const;
  std::vector<Component*> Gather(Search search) const;
  void Gather(Search search, std::vector<Component*>& found) const;

  Object* parent_;
  std::vector<Object*> children_;  // owned; a destroyed child passes to the world until the frame ends
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // while it is being built or torn down
  bool destroyed_ = false;
};

template <class T>
T& Object::AddComponent() {
  T* component = new T();
  Attach(std::unique_ptr<Component>(component));
  return *component;
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> matches;
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(Search search) const {
  if (T* match = GetComponent<T>()) return match;
  for (const Object* child : children_) {
    if (search == Search::ActiveOnly && !child->activeSelf_) continue;
    if (T* match = child->GetComponentInChildren<T>(search)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(Search search) const {
  std::vector<T*> matches;
  for (Component* component : Gather(search)) {
    if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
  }
  return matches;
}

// The root of every loaded scene in draw order, then that of the objects which survive scene loads.
std::vector<Object*> SceneRoots();

// Look-ups over all scenes. They walk everything: keep the result.
template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
  for (const Object* root : SceneRoots()) {
    if (T* match = root->GetComponentInChildren<T>(search)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<T*> matches;
  for (const Object* root : SceneRoots()) {
    for (T* match : root->GetComponentsInChildren<T>(search)) matches.push_back(match);
  }
  return matches;
}

}  // namespace potluck
