/*
 * Measures and places the children of rows, columns and grids, one axis at a time. Measure tells
 * what a group needs, padding included; Arrange divides the room that it got and hands each
 * child's offset and length to Place. Describe adds the group's settings to the fingerprint by
 * which the layout pass sees a change, so a new setting that affects layout must be added there
 * too. Grid heights depend on the column count, which can depend on the width, so widths must be
 * settled first.
 */
#include "engine/ui/layout.h"

#include "engine/core/lists.h"
#include "engine/ui/layout_pass.h"

namespace potluck {
namespace {

// Three items 10 apart have gaps of 20; without items it is 0, not -10.
float Gaps(int count, float spacing) { return static_cast<float>(std::max(count - 1, 0)) * spacing; }
// Rounds up: 7 items in threes make 3 rows. The divisor must be at least 1, which Columns and its
// clamped count ensure.
int DivideUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void LayoutGroup::Describe(Fingerprint& fingerprint) const {
  fingerprint.Add(Vec2{padding.left, padding.top}, Vec2{padding.right, padding.bottom}, alignment);
}

template <class Each>
int LayoutGroup::ForEachItem(const Each& each) const {
  int count = 0;
  for (Object* child : object().children()) {
    if (!child->activeSelf() || !IsPlacedByGroup(*child)) continue;
    each(*child);
    ++count;
  }
  return count;
}

void LayoutGroup::Place(Object& item, Axis axis, float offset, float length) const {
  Transform& place = item.transform;
  // Must come before the next line overwrites sizeDelta. OwnSize returns the remembered wish while
  // sizeDelta still equals givenSize; otherwise the length given here would pass for the item's
  // own wish.
  item.ui.ownSize.*axis = OwnSize(item, axis);
  item.ui.givenSize.*axis = place.sizeDelta.*axis = length;
  place.anchorMin.*axis = place.anchorMax.*axis = kTopLeft.*axis;
  // Offsets grow downwards but y grows upwards. With a top padding of 10, offset 30, length 40 and
  // pivot 0.5, y is -10 - 30 - 20 = -60.
  place.anchoredPosition.*axis = axis == kAxisX ? padding.left + offset + length * place.pivot.x
                                                : -padding.top - offset - length * (1 - place.pivot.y);
}

void LinearLayoutGroup::Describe(Fingerprint& fingerprint) const {
  LayoutGroup::Describe(fingerprint);
  fingerprint.Add(spacing);
}

Extent LinearLayoutGroup::Measure(Axis axis) const {
  const bool along = axis == direction_;
  Extent total;
  const int count = ForEachItem([&](const Object& item) {
    const Extent extent = MeasureItem(item, axis);
    // Lengths add up along the group; across it, the largest item decides.
    total.min = along ? total.min + extent.min : std::max(total.min, extent.min);
    total.preferred = along ? total.preferred + extent.preferred : std::max(total.preferred, extent.preferred);
  });
  const float margins = padding.total().*axis + (along ? Gaps(count, spacing) : 0);
  return {total.min + margins, total.preferred + margins};
}

void LinearLayoutGroup::Arrange(Axis axis) const { axis == direction_ ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayoutGroup::ArrangeAlong() const {
  // Growing items start from their least size, so that equal shares come out equal whatever they hold. Measures are
  // kept through a pass of layout, so the second round over the items takes them again for nothing.
  const auto measure = [&](const Object& item) {
    Extent extent = MeasureItem(item, direction_);
    // With room for 300, two items of share 1 that prefer 50 and 200 get 150 each; starting from
    // their preferred sizes, they would get 75 and 225.
    if (extent.flexible > 0) extent.preferred = extent.min;
    return extent;
  };
  Extent total;
  const int count = ForEachItem([&](const Object& item) {
    const Extent extent = measure(item);
    total.min += extent.min;
    total.preferred += extent.preferred;
    total.flexible += extent.flexible;
  });

  const float room = Room(direction_) - Gaps(count, spacing);
  // Short of room, all items give way by the same fraction. Minimums of 40 and 60, preferred sizes
  // of 100 and 200 and room for 200 give 0.5, so lengths of 70 and 130.
  const float relaxed = InverseLerp(total.min, total.preferred, room);
  const float spare = room - Lerp(total.min, total.preferred, relaxed);
  const float perShare = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
  // Growing items use up the spare room, which leaves nothing to align.
  float offset = perShare > 0 ? 0 : AlignedOffset(direction_, spare);
  ForEachItem([&](Object& item) {
    const Extent extent = measure(item);
    const float length = Lerp(extent.min, extent.preferred, relaxed) + extent.flexible * perShare;
    Place(item, direction_, offset, length);
    offset += length + spacing;
  });
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) const {
  const float room = Room(axis);
  ForEachItem([&](Object& item) {
    const Extent extent = MeasureItem(item, axis);
    // In a room of 200, content that prefers 300 is cut to 200, but a fixed size of 300 is also
    // its minimum and stays. The room left is then -100, and at centre alignment the item sticks
    // out 50 on both sides.
    const float length = std::max(extent.min, extent.stretches ? room : std::min(extent.preferred, room));
    Place(item, axis, AlignedOffset(axis, room - length), length);
  });
}

void GridLayoutGroup::Describe(Fingerprint& fingerprint) const {
  LayoutGroup::Describe(fingerprint);
  fingerprint.Add(cellSize, spacing, static_cast<int>(constraint), constraintCount);
}

int GridLayoutGroup::Columns(int itemCount) const {
  const int count = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedRowCount) return std::max(DivideUp(itemCount, count), 1);
  // Without a cell width there is no telling how many fit, so the constraint count serves even
  // when Flexible.
  if (constraint == Constraint::FixedColumnCount || cellSize.x <= 0) return count;
  // The last column needs no gap after it, hence the added spacing: room 320, cells of 100 and
  // gaps of 10 give 330 / 110 = 3. The 0.01 keeps rounding from losing a column that just fits.
  return std::max(FloorToInt((Room(kAxisX) + spacing.x + 0.01f) / (cellSize.x + spacing.x)), 1);
}

Vec2 GridLayoutGroup::Cell(int columns) const {
  const float shared = (Room(kAxisX) - Gaps(columns, spacing.x)) / static_cast<float>(columns);
  const float width = cellSize.x > 0 ? cellSize.x : std::max(shared, 0.f);
  return {width, cellSize.y > 0 ? cellSize.y : width};
}

Vec2 GridLayoutGroup::Span(int itemCount) const {
  const int columns = Columns(itemCount);
  // Two items in a grid of four fixed-width columns are aligned as a block of two. Columns that
  // share the room fill it, so all count.
  const int used = cellSize.x > 0 ? std::min(columns, itemCount) : columns;
  const int rows = DivideUp(itemCount, columns);
  return Cell(columns) * Vec2{static_cast<float>(used), static_cast<float>(rows)} +
         Vec2{Gaps(used, spacing.x), Gaps(rows, spacing.y)};
}

Extent GridLayoutGroup::Measure(Axis axis) const {
  // Span would need the room that this very measure helps to decide, so such a grid asks for one
  // cell's width.
  const bool takesWhatThereIs = axis == kAxisX && (cellSize.x <= 0 || constraint == Constraint::Flexible);
  const float length =
      padding.total().*axis + (takesWhatThereIs ? cellSize.x : Span(ForEachItem([](const Object&) {})).*axis);
  return {length, length};
}

void GridLayoutGroup::Arrange(Axis axis) const {
  const int count = ForEachItem([](const Object&) {});
  const int columns = Columns(count);
  const float length = Cell(columns).*axis;
  const float start = AlignedOffset(axis, Room(axis) - Span(count).*axis);
  int i = 0;
  ForEachItem([&](Object& item) {
    // With 3 columns, item 5 goes to column 2 of row 1, both counted from 0.
    const int step = axis == kAxisX ? i % columns : i / columns;
    Place(item, axis, start + static_cast<float>(step) * (length + spacing.*axis), length);
    ++i;
  });
}

}  // namespace potluck
