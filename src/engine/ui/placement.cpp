/*
 * Walks the active objects of all scene roots and lists those that a purpose wants, each with its
 * world transform, clip, tint and order. Visit copies the parent's placement, alters the copy and
 * hands it to the children, so inherited values flow down and never back up. ListPlacements then
 * sorts by layer, if any layer breaks the order of the walk.
 */
#include "engine/ui/placement.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

// A pressed control drops, shrinks by the same few units whatever its size, and darkens.
constexpr float kSinkDrop = 5;
// Taken off the longer side at full depth; the shorter side shrinks in proportion.
constexpr float kSinkShrink = 16;
constexpr Color kSunkTint{0.92f, 0.92f, 0.92f};

void ShowState(const Control& control, Placement& placement) {
  if (!control.interactable) placement.tint = placement.tint * control.disabledTint;
  const float depth = control.depth();
  if (depth <= 0) return;
  // At depth 1 a control of 320 by 120 gets the scale 0.95 and loses 16 by 6 units. The floor of
  // 160 keeps small ones from shrinking below 0.9.
  const float scale = 1 - depth * kSinkShrink / std::max({placement.rect.width(), placement.rect.height(), 160.f});
  // The first term holds the centre still while scaling; the second is the drop.
  const Vec2 shift = placement.rect.center() * (1 - scale) - Vec2{0, depth * kSinkDrop};
  placement.toWorld = placement.toWorld * Affine::From(shift, 0, {scale, scale});
  placement.atRest = false;
  placement.tint = placement.tint * Lerp(kWhite, kSunkTint, depth);
}

bool IsWanted(const UiParts& ui, const Placement& placement, PlacementsFor purpose) {
  if (purpose == PlacementsFor::Inspection) return true;
  if (purpose == PlacementsFor::Drawing) return ui.image || ui.text;
  return placement.hittable && ((ui.image && ui.image->raycastTarget) || (ui.text && ui.text->raycastTarget));
}

void Visit(Object& object, const Placement& parent, PlacementsFor purpose, std::vector<Placement>& placements) {
  const UiParts& ui = object.ui;
  Placement placement = parent;
  placement.object = &object;
  if (ui.canvasGroup) {
    placement.tint.a *= Clamp01(ui.canvasGroup->alpha);
    placement.hittable = placement.hittable && ui.canvasGroup->blocksRaycasts;
    // Leaves out the whole subtree. For hitting, alpha does not count: a group faded to nothing
    // still takes the pointer unless it stops blocking.
    if (purpose == PlacementsFor::Hitting ? !placement.hittable : placement.tint.a <= 0) return;
  }
  const bool wanted = IsWanted(ui, placement, purpose);
  if (!wanted && object.children().empty()) return;  // nothing of it to place
  placement.rect = object.transform.RectIn(parent.rect);
  const Transform& transform = object.transform;
  const Affine toParent = transform.ToParent(parent.rect);
  placement.toWorld = parent.toWorld * toParent;
  if (purpose == PlacementsFor::Drawing) {
    const Vec2 pose = transform.pose.scale;
    if (std::abs(pose.x) < 1 || std::abs(pose.y) < 1) {
      Transform rest = transform;
      // A pose of (0.2, 1.1) rests at (1, 1.1): shrinking is undone, growth is kept.
      rest.pose.scale = {std::max(std::abs(pose.x), 1.f), std::max(std::abs(pose.y), 1.f)};
      placement.restToWorld = parent.restToWorld * rest.ToParent(parent.rect);
      placement.atRest = false;
    } else if (parent.atRest) {
      placement.restToWorld = placement.toWorld;  // the same product
    } else {
      placement.restToWorld = parent.restToWorld * toParent;
    }
    // Comes after restToWorld is set, so a press does not change the size that graphics are
    // rasterised at.
    if (ui.control) ShowState(*ui.control, placement);
  }
  // A layer replaces the inherited order and escapes the clips above it, for itself and its
  // descendants.
  if (ui.layer) {
    placement.order = ui.layer->order;
    placement.clip = Screen::Canvas();
  }
  placement.treeIndex = static_cast<int>(placements.size());
  if (wanted) placements.push_back(placement);

  // Comes after the object is listed, so a clipper cuts its children but not its own graphic. A
  // turned clipper cuts to its upright bounds.
  if (ui.clip) placement.clip = placement.clip.Intersection(placement.toWorld.Bounds(placement.rect));
  for (Object* child : object.children()) {
    if (child->activeInHierarchy()) Visit(*child, placement, purpose, placements);
  }
}

}  // namespace

void ListPlacements(PlacementsFor purpose, std::vector<Placement>& placements) {
  placements.clear();
  const Placement screen{.rect = Screen::Canvas(), .clip = Screen::Canvas()};
  for (Object* root : SceneRoots()) {
    if (root->activeInHierarchy()) Visit(*root, screen, purpose, placements);
  }
  // The sort is not stable, so treeIndex is part of the key and keeps the order of the walk within
  // a layer.
  if (!std::ranges::is_sorted(placements, {}, &Placement::order)) {
    std::ranges::sort(placements, {},
                      [](const Placement& placement) { return std::pair(placement.order, placement.treeIndex); });
  }
}

}  // namespace potluck
