#include "engine/ui/layout_pass.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

// Each pass of layout along one axis has a number of its own, under which measures are kept for the rest of the pass;
// 0 while none is under way. Devices may step on threads of their own.
thread_local uint32_t passes = 0;
thread_local uint32_t currentPass = 0;

void StartPass() { currentPass = ++passes ? passes : ++passes; }

bool Fits(const Object& object, Axis axis) { return object.ui.fitter && object.ui.fitter->Fits(axis); }
bool GovernsLayout(const Object& object) { return object.ui.layoutGroup || object.ui.fitter; }

// A picture keeps its proportions when only its other side is given.
float PictureLength(const Object& object, Axis axis) {
  Image& image = *object.ui.image;
  if (!image.sprite || image.fit != Image::Fit::Contain) return 0;
  const Vec2 native = image.NativeSize();
  const Axis other = axis == kAxisX ? kAxisY : kAxisX;
  const float given = OwnSize(object, other);
  return native.*axis * (given > 0 ? given / native.*other : 1);
}

// What its group, its text and the children stretched over it need. Pictures among those merely fill what there is.
Extent MeasureContent(const Object& object, Axis axis) {
  if (object.ui.layoutGroup) return object.ui.layoutGroup->Measure(axis);
  Extent extent;
  if (Text* text = object.ui.text) extent.preferred = axis == kAxisX ? text->PreferredWidth() : text->PreferredHeight();
  for (const Object* child : object.children()) {
    const Transform& place = child->transform;
    if (!child->activeSelf() || place.anchorMax.*axis - place.anchorMin.*axis != 1) continue;
    if (child->ui.layoutElement && child->ui.layoutElement->ignoreLayout) continue;
    const Extent inner = MeasureContent(*child, axis);
    if (inner.preferred <= 0) continue;
    extent.min = std::max(extent.min, inner.min - place.sizeDelta.*axis);
    extent.preferred = std::max(extent.preferred, inner.preferred - place.sizeDelta.*axis);
  }
  return extent;
}

// What an object adds to the fingerprint of the tree that it is in, besides its children.
void DescribeOwn(const Object& object, Fingerprint& fingerprint) {
  const Transform& place = object.transform;
  const UiParts& ui = object.ui;
  fingerprint.Add(place.anchorMin, place.anchorMax, place.pivot, place.sizeDelta, ui.ownSize);
  if (IsPlacedByGroup(object)) fingerprint.Add(place.anchoredPosition);
  if (ui.text) fingerprint.Add(ui.text->Refresh());
  if (ui.image) fingerprint.Add(ui.image->NativeSize());
  if (ui.layoutGroup) ui.layoutGroup->Describe(fingerprint);
  if (ui.fitter) fingerprint.Add(ui.fitter->horizontal, ui.fitter->vertical, ui.fitter->fillsParent);
  if (const LayoutElement* element = ui.layoutElement) {
    fingerprint.Add(Vec2{element->minWidth, element->minHeight},
                    Vec2{element->preferredWidth, element->preferredHeight},
                    Vec2{element->flexibleWidth, element->flexibleHeight}, element->ignoreLayout);
  }
}

void Describe(const Object& object, Fingerprint& fingerprint) {
  DescribeOwn(object, fingerprint);
  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    if (child->childCount() > 0) {
      Describe(*child, fingerprint);
    } else {  // most are leaves, described here without a call
      DescribeOwn(*child, fingerprint);
      fingerprint.Add(0);
    }
  }
  fingerprint.Add(object.childCount());
}

// Given a fingerprint, it also describes the subtree as it leaves it, each object once the pass is done with it: the
// group of an object's parent places it before the object's turn, and the object's turn changes only its children.
void Arrange(Object& object, Axis axis, Fingerprint* after) {
  if (Fits(object, axis) && !IsPlacedByGroup(object)) {
    const float span = object.size().*axis - object.transform.sizeDelta.*axis;
    float length = MeasureItem(object, axis).preferred - span;
    if (object.ui.fitter->fillsParent && object.parent())
      length = std::max(length, object.parent()->size().*axis - span);
    if (length != object.transform.sizeDelta.*axis) StartPass();  // what was measured around it may have changed
    object.transform.sizeDelta.*axis = length;
  }
  if (after) DescribeOwn(object, *after);
  if (object.ui.layoutGroup) object.ui.layoutGroup->Arrange(axis);
  for (Object* child : object.children()) {
    if (child->activeSelf()) Arrange(*child, axis, after);
  }
  if (after) after->Add(object.childCount());
}

uint64_t FingerprintOf(const Object& object) {
  Fingerprint fingerprint;
  Describe(object, fingerprint);
  fingerprint.Add(object.size());
  return fingerprint.value();
}

}  // namespace

float OwnSize(const Object& object, Axis axis) {
  const float size = object.transform.sizeDelta.*axis;
  return size == object.ui.givenSize.*axis ? object.ui.ownSize.*axis : size;
}

Extent MeasureItem(const Object& item, Axis axis) {
  // Within a pass, what an item asks for changes only where a fitter sizes its object, which starts another pass.
  const int index = axis == kAxisX ? 0 : 1;
  if (currentPass && item.ui.measuredIn[index] == currentPass) return item.ui.measured[index];
  const LayoutElement* element = item.ui.layoutElement;
  const bool isWidth = axis == kAxisX;
  const float wished = !element ? -1 : isWidth ? element->preferredWidth : element->preferredHeight;
  const float own = Fits(item, axis) ? 0 : OwnSize(item, axis);
  const bool fixed = wished >= 0 || own > 0;

  Extent extent;
  if (fixed) {
    extent.min = extent.preferred = wished >= 0 ? wished : own;
  } else {
    extent = MeasureContent(item, axis);
    if (extent.preferred <= 0 && item.ui.image) extent.preferred = PictureLength(item, axis);
  }
  extent.stretches = !fixed && !Fits(item, axis);
  if (element) {
    extent.min = std::max(extent.min, isWidth ? element->minWidth : element->minHeight);
    extent.preferred = std::max(extent.preferred, extent.min);
    extent.flexible = std::max(isWidth ? element->flexibleWidth : element->flexibleHeight, 0.f);
  }
  if (currentPass) {
    item.ui.measured[index] = extent;
    item.ui.measuredIn[index] = currentPass;
  }
  return extent;
}

void UpdateLayout(Object& root) {
  if (!GovernsLayout(root)) {
    // Each picture is asked for its size, so that a missing one is reported even if nothing is drawn.
    if (root.ui.image) root.ui.image->NativeSize();
    for (Object* child : root.children()) {
      if (!child->activeSelf()) continue;
      if (child->childCount() > 0 || GovernsLayout(*child)) {
        UpdateLayout(*child);
      } else if (child->ui.image) {  // most are leaves, seen to here without a call
        child->ui.image->NativeSize();
      }
    }
    return;
  }
  if (FingerprintOf(root) == root.ui.layoutFingerprint) return;
  const uint32_t outer = currentPass;
  StartPass();
  Arrange(root, kAxisX, nullptr);
  Fingerprint after;  // widths are settled before any height is measured, so the heights' pass describes the outcome
  StartPass();
  Arrange(root, kAxisY, &after);
  after.Add(root.size());
  root.ui.layoutFingerprint = after.value();
  currentPass = outer;
}

void RebuildLayout(Object& object) {
  if (!object.activeInHierarchy()) return;
  Object* top = &object;
  for (Object* above = object.parent(); above; above = above->parent()) {
    if (GovernsLayout(*above)) top = above;
  }
  UpdateLayout(*top);
}

}  // namespace potluck
