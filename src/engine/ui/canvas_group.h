#pragma once

#include "engine/ui/ui_part.h"

// Components that govern how a whole subtree is drawn and hit.
namespace potluck {

class CanvasGroup : public UiPart<CanvasGroup, &UiParts::canvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;    // off, its controls take the pointer but do nothing
  bool blocksRaycasts = true;  // off, the pointer goes through
};

// Cuts off whatever lies outside its object's upright bounds.
class Clipper : public UiPart<Clipper, &UiParts::clip> {};

// Draws its subtree over everything of a lower order, in any scene, and free of the clipping above it.
// Objects without one have the order of their parent; scenes have 0.
class SortingLayer : public UiPart<SortingLayer, &UiParts::layer> {
 public:
  // The engine's own overlays; the game keeps below them.
  static constexpr int kDropdown = 10'000, kConsole = 20'000, kAlert = 30'000;

  int order = 0;
};

}  // namespace potluck
