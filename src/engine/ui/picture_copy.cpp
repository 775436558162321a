/*
 * Copies a subtree depth first, taking over only what shows: enabled images, texts, group alphas
 * and clippers, with each object's transform. The root's transform is then replaced, so that the
 * copy no longer depends on where the original sat.
 */
#include "engine/ui/picture_copy.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

template <class T>
const T* Enabled(const Object& object) {
  const T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

void CopyInto(Object& copy, const Object& original, const Object& copyRoot) {
  copy.transform = original.transform;
  if (const auto* image = Enabled<Image>(original)) copy.AddComponent<Image>().CopyLook(*image);
  if (const auto* text = Enabled<Text>(original)) copy.AddComponent<Text>().CopyLook(*text);
  if (const auto* group = Enabled<CanvasGroup>(original)) copy.AddComponent<CanvasGroup>().alpha = group->alpha;
  if (Enabled<Clipper>(original)) copy.AddComponent<Clipper>();
  for (const Object* child : original.children()) {
    // The copy itself is passed over, so that one made inside its own original is not copied into
    // itself without end.
    if (child->activeSelf() && child != &copyRoot) CopyInto(copy.AddChild(child->name), *child, copyRoot);
  }
}

}  // namespace

Object& CopyPicture(const Object& original, Object& parent) {
  return BuildObject(original.name, &parent, [&](Object& copy) {
    CopyInto(copy, original, copy);
    // The original may be stretched, when its sizeDelta is not its size; under another parent only
    // the measured size holds.
    copy.transform = {.sizeDelta = original.size(),
                      .localScale = original.transform.localScale,
                      .rotation = original.transform.rotation};
  });
}

}  // namespace potluck
