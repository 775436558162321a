#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace potluck {

class CanvasGroup;
class Clipper;
class ContentSizeFitter;
class Control;
class Image;
class LayoutElement;
class LayoutGroup;
class SortingLayer;
class Text;

// The room that an object asks for along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
  bool stretches = true;  // across a group
};

// What the interface toolkit keeps on each object, so that its walks over the tree never search for components.
struct UiParts {
  // Each is set while that component is active and enabled.
  Image* image = nullptr;
  Text* text = nullptr;
  Control* control = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Clipper* clip = nullptr;
  SortingLayer* layer = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
  ContentSizeFitter* fitter = nullptr;

  // Layout overwrites `sizeDelta`. While that still equals `givenSize`, the size that the object asks for is `ownSize`.
  Vec2 ownSize;
  Vec2 givenSize;
  uint64_t layoutFingerprint = 0;  // of all that the last layout of this subtree depended on
  // Its measure along each axis, worth reusing while `measuredIn` is the pass of layout under way.
  mutable Extent measured[2];
  mutable uint32_t measuredIn[2] = {};
};

}  // namespace potluck
