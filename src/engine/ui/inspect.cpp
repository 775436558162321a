/*
 * Turns the placements of the active objects into answers about what is on the screen and what a
 * pointer would hit. ListVisible drops what is clipped away or faded out and has Describe fill in
 * the rest. A HitMap lists its placements once, when constructed, and answers each query from
 * them, so one made before objects move gives the old answers.
 */
#include "engine/ui/inspect.h"

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

constexpr float kFaintest = 0.05f;  // alpha

// As Text::Paint places its lines.
void SetInk(Text& text, const Placement& placement, VisibleObject& visible) {
  const Rect& rect = placement.rect;
  const TextBlock block = text.SetIn(rect.size());
  const Vec2 size{block.width, block.height};
  // The spare room is shared out by the alignment: a block 60 wide in a rectangle 100 wide, at
  // 0.5, starts 20 in. A block 140 wide starts at -20, so ink can reach past the rectangle.
  const Vec2 corner = rect.min + (rect.size() - size) * text.alignment;
  visible.ink = placement.toWorld.Bounds({corner, corner + size});
  visible.textFits = block.fits;
  visible.fontSize = block.fontSize;
}

VisibleObject Describe(const Placement& placement, const Rect& shown) {
  const Object& object = *placement.object;
  const UiParts& ui = object.ui;
  VisibleObject visible{placement.object, object.path(), shown};
  visible.whole = placement.toWorld.Bounds(placement.rect);
  visible.clip = placement.clip;
  if (ui.text && ui.text->color.a >= kFaintest) {
    visible.text = ui.text->ShownText();
    SetInk(*ui.text, placement, visible);
  }
  if (ui.image && ui.image->color.a >= kFaintest) {
    visible.picture = ui.image->sprite.path;
    visible.box = visible.picture.empty() && ui.image->isBox;
  }
  if (!placement.hittable) return visible;
  // A control's own state decides alone; handlers count only where there is no control.
  visible.tappable = ui.control ? ui.control->IsInteractable()
                                : Handles<PointerDownHandler>(object) || Handles<PointerClickHandler>(object);
  visible.draggable = Handles<DragHandler>(object);
  return visible;
}

}  // namespace

std::vector<VisibleObject> ListVisible() {
  std::vector<Placement> placements;
  ListPlacements(PlacementsFor::Inspection, placements);
  std::vector<VisibleObject> visible;
  for (const Placement& placement : placements) {
    const Rect shown = placement.toWorld.Bounds(placement.rect).Intersection(placement.clip);
    // This is the placement's tint. An object whose text or image colour is faint is still listed,
    // without that text or picture.
    if (!shown.empty() && placement.tint.a >= kFaintest) visible.push_back(Describe(placement, shown));
  }
  return visible;
}

HitMap::HitMap() { ListPlacements(PlacementsFor::Hitting, placements_); }

Object* HitMap::ObjectAt(Vec2 point) const {
  // Later placements lie in front, so the first match from the end is the topmost.
  for (auto placement = placements_.rbegin(); placement != placements_.rend(); ++placement) {
    if (!placement->clip.Contains(point)) continue;
    // Testing in local space respects rotation, where world bounds would also take in the empty
    // corners. A transform without an inverse, such as one scaled to zero, cannot be hit.
    const std::optional<Affine> toLocal = placement->toWorld.Inverse();
    if (toLocal && placement->rect.Contains((*toLocal)(point))) return placement->object;
  }
  return nullptr;
}

bool HitMap::PressReaches(Vec2 point, const Object& object) const {
  Object* hit = ObjectAt(point);
  if (!hit) return false;
  const Object* pressed = PressTarget(hit);
  // The second case covers a label on a button: the hit may be the button itself, which is not
  // inside the label.
  return hit->IsWithin(object) || (pressed && object.IsWithin(*pressed));
}

}  // namespace potluck
