/*
 * Keeps a tree of named rectangles: who owns whom, which nodes are active and where they lie. A
 * parent owns its children until Destroy hands one to the world. SetActive and SetParent both end
 * in RefreshActivity, which updates the cached activity of a subtree and then notifies its
 * components. Geometry is not cached but worked out on demand by climbing the parents.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"

namespace potluck {

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

Object::~Object() {
  // Refs to this object must read as null while its children and components are torn down; the
  // base destructor would expire them only afterwards.
  Expire();
  for (Object* child : children_) delete child;
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// The flags of the whole subtree change before any callback runs, so callbacks see one consistent state.
void Object::RefreshActivity() {
  const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;

  // The components are collected first, so callbacks that change the hierarchy cannot disturb the
  // walk. On activation all of them wake before the first RefreshLiveness.
  std::vector<Component*> affected;
  SpreadActivity(active, affected);
  if (active) {
    for (Component* component : affected) component->WakeOnce();
  } else {
    World::Current().scheduler.StopInactive();
  }
  for (Component* component : affected) component->RefreshLiveness();
}

void Object::SpreadActivity(bool active, std::vector<Component*>& affected) {
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Object* child : children_) {
    // A child that is switched off itself is inactive whatever its parent does, so its subtree
    // keeps its flags.
    if (child->activeSelf_ && !child->dormant_) child->SpreadActivity(active, affected);
  }
}

void Object::Destroy() {
  if (isDestroyed()) return;
  destroyed_ = true;
  // Leaving the list also keeps the parent's destructor from deleting this object a second time.
  // parent_ stays set.
  if (parent_) std::erase(parent_->children_, this);
  World::Current().DestroyLater(*this);
}

void Object::DestroyChildren() {
  // Iterates over a copy because each Destroy erases the child from children_.
  for (Object* child : std::vector(children_)) child->Destroy();
}

bool Object::isDestroyed() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (object->destroyed_) return true;
  }
  return false;
}

void Object::SurviveSceneLoads() { SetParent(World::Current().survivors()); }

Object* Object::GetChild(int index) const { return ElementOrDefault(children_, index); }

Object& Object::AddChild(std::string childName) {
  return *children_.emplace_back(new Object(std::move(childName), this));
}

void Object::SetParent(Object& newParent, Keep keep) {
  if (destroyed_ || &newParent == parent_) return;
  // Moving an object under itself or its own descendant would close a loop, and every climb to the
  // root would then run forever.
  if (!parent_ || newParent.IsWithin(*this)) return Log::Error("Cannot put {} under {}", path(), newParent.path());

  // These depend on the chain of parents, so they are read before parent_ changes.
  const Vec2 oldPosition = position();
  const Vec2 oldSize = size();
  const Vec2 oldScale = worldScale();
  std::erase(parent_->children_, this);
  parent_ = &newParent;
  parent_->children_.push_back(this);
  if (keep == Keep::WorldPosition) {
    // The local scale makes up for the new parents: an old world scale of 2 under an inherited 4
    // gives 0.5. With an inherited zero there is nothing to divide by, and the local scale stays.
    const Vec2 inherited = parent_->worldScale();
    if (inherited.x != 0 && inherited.y != 0)
      transform.localScale = {oldScale.x / inherited.x, oldScale.y / inherited.y};
    SetSize(oldSize);
    SetPosition(oldPosition);
  }
  RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::siblingIndex() const { return parent_ ? IndexOf(parent_->children_, this) : 0; }

void Object::SetSiblingIndex(int index) {
  if (!parent_ || !RemoveFirst(parent_->children_, this)) return;
  std::vector<Object*>& siblings = parent_->children_;
  // The index counts the siblings without this object, as it has just been removed.
  // SetAsLastSibling relies on the clamp: with three children it passes 3, which becomes 2, the
  // end of the remaining two.
  siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void Object::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

Object* Object::Find(std::string_view childPath) const {
  const size_t slash = childPath.find('/');
  for (Object* child : children_) {
    if (child->name != childPath.substr(0, slash)) continue;
    // A match without the rest of the path does not end the search, since a later sibling may have
    // the same name.
    if (Object* found = slash == childPath.npos ? child : child->Find(childPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Searches depth first: a match deep under the first child wins over a direct second child.
Object* Object::FindDescendant(std::string_view descendantName) const {
  for (Object* child : children_) {
    if (child->name == descendantName) return child;
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner is set before waking, so callbacks can use it. The reference stays valid if they add
  // more components, because the vector moves only the pointers.
  added.object_ = this;
  added.WakeOnce();
  added.RefreshLiveness();
}

std::vector<Component*> Object::Gather(Search search) const {
  std::vector<Component*> found;
  Gather(search, found);
  return found;
}

void Object::Gather(Search search, std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const Object* child : children_) {
    if (child->activeSelf_ || search == Search::IncludeInactive) child->Gather(search, found);
  }
}

Rect Object::parentRect() const { return parent_ ? parent_->rect() : Screen::Canvas(); }
Rect Object::rect() const {
  // With equal anchors the parent's size is multiplied by zero, so an empty rectangle does and the
  // climb is spared.
  return transform.RectIn(transform.anchorMin == transform.anchorMax ? Rect{} : parentRect());
}
// Adding the difference works for stretched objects too: with an anchor span of 100 and a
// sizeDelta of -20 the size is 80, and asking for 90 makes sizeDelta -10.
void Object::SetSize(Vec2 newSize) { transform.sizeDelta += newSize - size(); }

Vec2 Object::localPosition() const { return transform.AnchorIn(parentRect()) + transform.anchoredPosition; }
void Object::SetLocalPosition(Vec2 position) {
  transform.anchoredPosition = position - transform.AnchorIn(parentRect());
}

void Object::SetPosition(Vec2 position) {
  // Where the parent's map has no inverse, as with a scale of zero, the position stays unchanged.
  if (const auto toParent = parent_ ? parent_->LocalToWorld().Inverse() : Affine{})
    SetLocalPosition((*toParent)(position));
}

Vec2 Object::worldScale() const {
  return parent_ ? parent_->worldScale() * transform.localScale : transform.localScale;
}

Affine Object::LocalToWorld() const {
  const Affine toParent = transform.ToParent(parentRect());
  return parent_ ? parent_->LocalToWorld() * toParent : toParent;
}

std::vector<Object*> SceneRoots() { return World::Current().roots(); }

}  // namespace potluck
