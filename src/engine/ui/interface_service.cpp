/*
 * Routes input, lays out the scene roots and paints them for each frame. Pointers are routed
 * before onKeys is raised. Layout first brings texts to the current language and raises
 * beforeLayout, so that changes made there are measured in the same pass. Draw then paints the
 * placements in the order in which they are listed.
 */
#include "engine/ui/interface_service.h"

#include "engine/core/device.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

// How far outside its rectangle a graphic may still show: outlines, and text that overflows.
constexpr float kOverhang = 200;

// The margin is added before the transform, so it scales with the object: at half scale, 200
// becomes 100 canvas units.
bool MayShow(const Placement& placement) {
  return !placement.toWorld.Bounds(Edges(-kOverhang).Inset(placement.rect)).Intersection(placement.clip).empty();
}

}  // namespace

void StartInterface() { InterfaceService::Get(); }

void InterfaceService::HandleInput() {
  router_.RouteFrame();
  onKeys();
}

void InterfaceService::Layout() {
  FollowLanguage();
  beforeLayout();
  for (Object* root : SceneRoots()) {
    if (root->activeInHierarchy()) UpdateLayout(*root);
  }
}

// Inactive texts catch up when they are enabled.
void InterfaceService::FollowLanguage() {
  if (language_ == Terms::Language()) return;
  language_ = Terms::Language();
  for (Text* text : FindComponents<Text>()) text->Localize();
}

void InterfaceService::Draw() {
  Painter* painter = Device::Current().host().painter();
  // A host without a painter draws nothing, and no brush is made.
  if (!painter) return;
  // The brush is made at the first draw that has a painter, and kept for later frames.
  Brush& brush = brush_ ? *brush_ : brush_.emplace(*painter);

  brush.BeginFrame();
  ListPlacements(PlacementsFor::Drawing, placements_);
  for (const Placement& placement : placements_) {
    if (!MayShow(placement)) continue;
    const UiParts& ui = placement.object->ui;
    brush.MoveTo(placement.toWorld, placement.restToWorld, placement.clip, placement.tint);
    // The image goes first, so that the text lies over it.
    if (ui.image) ui.image->Paint(brush, placement.rect);
    brush.kept.clear();
    if (ui.text) ui.text->Paint(brush, placement.rect);
  }
  brush.EndFrame();
}

}  // namespace potluck
