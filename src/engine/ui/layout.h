#pragma once

#include <vector>

#include "engine/ui/anchors.h"
#include "engine/ui/ui_part.h"

// Rows, columns and grids. On each axis, a child of a row or column is as large as the first of these says:
//   1. its LayoutElement;
//   2. its own `sizeDelta`, when that is positive;
//   3. along the group, its content (text, picture, or what is laid out or stretched inside it), squeezed if need be;
//      across the group, all the room there is, unless it has a ContentSizeFitter.
// Layout runs late in each frame, and only where something that it depends on has changed.
namespace potluck {

class LayoutElement : public UiPart<LayoutElement, &UiParts::layoutElement> {
 public:
  // Negative for no wish.
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = 0, flexibleHeight = 0;  // its share of the spare room along the group
  bool ignoreLayout = false;                    // it keeps its own anchors, and takes no room
};

// Sizes its object to its content.
class ContentSizeFitter : public UiPart<ContentSizeFitter, &UiParts::fitter> {
 public:
  bool horizontal = false;
  bool vertical = false;
  bool fillsParent = false;  // never smaller than its parent, as a scroll view's content, so that what grows in it
                             // shares the room that its content leaves

  bool Fits(Axis axis) const { return axis == kAxisX ? horizontal : vertical; }
};

class Fingerprint;

// Places its active children.
class LayoutGroup : public UiPart<LayoutGroup, &UiParts::layoutGroup> {
 public:
  Edges padding;
  Vec2 alignment = kCenter;  // where the children go when there is room to spare

  // For the toolkit. Widths are settled before any height is asked for.
  virtual Extent Measure(Axis axis) const = 0;
  virtual void Arrange(Axis axis) const = 0;
  virtual void Describe(Fingerprint& fingerprint) const;

 protected:
  // Calls `each` with every child that the group places, in order, and gives their number.
  template <class Each>
  int ForEachItem(const Each& each) const;
  float Room(Axis axis) const { return object().size().*axis - padding.total().*axis; }
  // Offsets run from the left and from the top, inside the padding.
  float AlignedOffset(Axis axis, float spare) const { return spare * (axis == kAxisX ? alignment.x : 1 - alignment.y); }
  void Place(Object& item, Axis axis, float offset, float length) const;
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  Axis direction() const { return direction_; }
  void SetDirection(Axis direction) { direction_ = direction; }  // while it is being built
  Extent Measure(Axis axis) const override;
  void Arrange(Axis axis) const override;
  void Describe(Fingerprint& fingerprint) const override;

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  void ArrangeAlong() const;
  void ArrangeAcross(Axis axis) const;

  Axis direction_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kAxisX) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kAxisY) {}
};

// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize;  // without a width, the columns share the room; without a height, cells are square
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  Extent Measure(Axis axis) const override;
  void Arrange(Axis axis) const override;
  void Describe(Fingerprint& fingerprint) const override;

 private:
  int Columns(int itemCount) const;
  Vec2 Cell(int columns) const;
  Vec2 Span(int itemCount) const;
};

// Brings the layout around an active object up to date at once, for code that must read places in the same frame.
void RebuildLayout(Object& object);

}  // namespace potluck
