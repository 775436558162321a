/*
 * Builds interface trees by chained calls: a call changes the object that the Node points to, or
 * adds a child to it, and gives back a Node to go on with. Size and place live in the object's
 * Transform, so the calls about them share state and their order can matter. An axis is either
 * stretched between two anchors or closed on one, and Unstretch takes it from the first state to
 * the second. Growing, hugging and grouping are settings on layout components, which are added
 * when first needed.
 */
#include "engine/ui/node.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_scroller.h"

namespace potluck {
namespace {

// Where the anchors lie apart, sizeDelta is added to the span between them; where they meet, it is
// the length itself.
bool Stretches(const Transform& place, Axis axis) { return place.anchorMin.*axis != place.anchorMax.*axis; }

}  // namespace

Node Node::Child(std::string name) const {
  Object& child = object_->AddChild(std::move(name));
  child.transform = Transform::Stretched();
  return child;
}

Node Node::Picture(std::string name, Sprite sprite, Image::Fit fit) const {
  const Node child = Child(std::move(name));
  auto& image = child.Add<Image>();
  image.sprite = std::move(sprite);
  image.fit = fit;
  return child;
}

Node Node::Box(std::string name, Color color, float cornerRadius) const {
  const Node child = Child(std::move(name));
  auto& image = child.Add<Image>();
  image.isBox = true;
  image.color = color;
  image.cornerRadius = cornerRadius;
  return child;
}

Node Node::Label(std::string name, Wording wording, float fontSize, Color color) const {
  const Node child = Child(std::move(name));
  auto& text = child.Add<Text>();
  text.text = std::move(wording.text);
  text.fontSize = fontSize;
  text.color = color;
  // An empty key means that the wording is plain text, which then stays as set above.
  if (!wording.term.key.empty()) text.SetTerm(wording.term);
  return child;
}

Node Node::SafeChild(std::string name) const {
  const Node child = Child(std::move(name));
  child.Add<SafeArea>();
  return child;
}

// Only the scrolled axis is closed and hugs the content. The other stays stretched over the view,
// and At leaves its anchors alone. With kAxisY the content is thus as wide as the view and hangs
// from its top edge.
Node Node::ScrollContent(std::string name, Axis axis) const {
  const Node view = Child(std::move(name)).Clipped().Grow();
  const Node content = view.Child("Content");
  auto& scroller = view.Add<ScrollView>();
  scroller.content = content;
  scroller.horizontal = axis == kAxisX;
  scroller.vertical = axis == kAxisY;
  content.Ensure<ContentSizeFitter>().fillsParent = true;
  return axis == kAxisX ? content.HugWidth().At(kLeft) : content.HugHeight().At(kTop);
}

// What is shorter than its view keeps to the start of it.
Node Node::ScrollColumn(std::string name, float gap) const {
  return ScrollContent(std::move(name), kAxisY).AsColumn(gap).Align(kTop);
}
Node Node::ScrollRow(std::string name, float gap) const {
  return ScrollContent(std::move(name), kAxisX).AsRow(gap).Align(kLeft);
}

Node Node::ScrollGrid(std::string name, int columns, Vec2 cell, float gap) const {
  return ScrollContent(std::move(name), kAxisY).AsGrid(columns, cell, gap).Align(kTop);
}

// Unlike ScrollContent, this leaves the content stretched over the view, with no fitter and no
// group.
Node Node::Pages(std::string name, float pageWidth) const {
  const Node view = Child(std::move(name)).Clipped().Grow();
  const Node content = view.Child("Content");
  auto& scroller = view.Add<SnapScroller>();
  scroller.content = content;
  scroller.pageWidth = pageWidth;
  return content;
}

// The anchors close on the pivot, so that At may come before or after the size. The axis also stops growing.
Node Node::Unstretch(Axis axis) const {
  Transform& place = object_->transform;
  // With anchors at 0 and 1 and the pivot at 0.5, both anchors become 0.5.
  if (Stretches(place, axis)) place.anchorMin.*axis = place.anchorMax.*axis = place.AnchorIn({{}, {1, 1}}).*axis;
  // An earlier Grow must not overrule the new length: Grow().Height(80) goes on growing in width
  // alone, while Height(80).Grow() grows both ways.
  if (auto* element = object_->GetComponent<LayoutElement>()) {
    (axis == kAxisX ? element->flexibleWidth : element->flexibleHeight) = 0;
  }
  return *this;
}

Node Node::Fix(Axis axis, float length) const {
  // The fitter lets go of this axis, so the later of Width and HugWidth wins, and likewise for the
  // height.
  if (auto* fitter = object_->GetComponent<ContentSizeFitter>()) {
    (axis == kAxisX ? fitter->horizontal : fitter->vertical) = false;
  }
  object_->transform.sizeDelta.*axis = length;
  return Unstretch(axis);
}

// On a closed axis this moves anchor and pivot to the same fraction and forgets earlier moves.
// After Size(90), At(kTopRight, {20, 20}) puts the top right corner 20 units outside the parent's,
// both ways.
Node Node::At(Vec2 anchor, Vec2 offset) const {
  Transform& place = Pivot(anchor)->transform;
  for (const Axis axis : kAxes) {
    // A stretched axis keeps its anchors and takes only the pivot. If a size follows, Unstretch
    // closes the anchors on that pivot, which gives the same place.
    if (Stretches(place, axis)) continue;
    place.anchorMin.*axis = place.anchorMax.*axis = anchor.*axis;
    place.anchoredPosition.*axis = 0;
  }
  return Move(offset.x, offset.y);
}

Node Node::CenterAt(Vec2 anchor, Vec2 offset) const {
  // Set directly and not through Pivot, which would shift the position to keep the rectangle where
  // it is. Here the middle has to land on the anchor.
  At(anchor, offset)->transform.pivot = kCenter;
  return *this;
}

Node Node::Move(float right, float up) const {
  object_->transform.anchoredPosition += {right, up};
  return *this;
}

Node Node::Inset(Edges edges) const {
  Transform& place = object_->transform;
  // A single closed axis resets both to the whole parent. If both are stretched their anchors
  // stay, so Inset after Region leaves margins within that region.
  if (!Stretches(place, kAxisX) || !Stretches(place, kAxisY)) Region(kBottomLeft, kTopRight);
  place.sizeDelta = -edges.total();
  // The position is that of the pivot, hence the share of sizeDelta. Margins of 7 left, top and
  // right and 21 below give a sizeDelta of (-14, -28) and, with a central pivot, the position (0,
  // 7).
  place.anchoredPosition = Vec2{edges.left, edges.bottom} + place.sizeDelta * place.pivot;
  return *this;
}

// Drops any fixed size and earlier moves along with the old anchors.
Node Node::Region(Vec2 from, Vec2 to) const {
  Transform& place = object_->transform;
  place.anchorMin = from;
  place.anchorMax = to;
  place.anchoredPosition = place.sizeDelta = {};
  return *this;
}

Node Node::Pivot(Vec2 pivot) const {
  Transform& place = object_->transform;
  // Keeps the unscaled, unturned rectangle in place: for a width of 100, going from pivot 0.5 to 0
  // moves the position by -50. A size set later spreads from the new pivot instead.
  place.anchoredPosition += (pivot - place.pivot) * place.sizeDelta;
  place.pivot = pivot;
  return *this;
}

Node Node::Scale(Vec2 scale) const {
  object_->transform.localScale = scale;
  return *this;
}

Node Node::Rotate(float degrees) const {
  object_->transform.rotation = degrees;
  return *this;
}

Node Node::HugWidth() const {
  Ensure<ContentSizeFitter>().horizontal = true;
  return Unstretch(kAxisX);
}

Node Node::HugHeight() const {
  Ensure<ContentSizeFitter>().vertical = true;
  return Unstretch(kAxisY);
}

Node Node::AsRow(float gap) const {
  // A linear group that is already there is turned, not doubled, so AsRow on a column makes it a
  // row.
  if (!object_->GetComponent<LinearLayoutGroup>()) Add<HorizontalLayoutGroup>();
  Get<LinearLayoutGroup>().SetDirection(kAxisX);
  return Gap(gap);
}

Node Node::AsColumn(float gap) const {
  if (!object_->GetComponent<LinearLayoutGroup>()) Add<VerticalLayoutGroup>();
  Get<LinearLayoutGroup>().SetDirection(kAxisY);
  return Gap(gap);
}

Node Node::AsGrid(int columns, Vec2 cell, float gap) const {
  auto& grid = Ensure<GridLayoutGroup>();
  // With no positive column count the grid's constraint stays as it was.
  if (columns > 0) grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = columns;
  grid.cellSize = cell;
  return Gap(gap);
}

Node Node::Gap(float gap) const {
  // A grid has a spacing for each axis, a linear group just one. With neither, Get stops the
  // program.
  if (auto* grid = object_->GetComponent<GridLayoutGroup>()) {
    grid->spacing = {gap, gap};
  } else {
    Get<LinearLayoutGroup>().spacing = gap;
  }
  return *this;
}

Node Node::Padding(Edges edges) const {
  Get<LayoutGroup>().padding = edges;
  return *this;
}

Node Node::Align(Vec2 alignment) const {
  // A group goes before a text, so on an object with both this places the children.
  auto* group = object_->GetComponent<LayoutGroup>();
  (group ? group->alignment : Get<Text>().alignment) = alignment;
  return *this;
}

Node Node::Grow(float share) const {
  auto& element = Ensure<LayoutElement>();
  // Sets both axes; to grow along one only, fix or hug the other afterwards.
  element.flexibleWidth = element.flexibleHeight = share;
  return *this;
}

Node Node::MinSize(float width, float height) const {
  auto& element = Ensure<LayoutElement>();
  element.minWidth = width;
  element.minHeight = height;
  return *this;
}

Node Node::Floating() const {
  Ensure<LayoutElement>().ignoreLayout = true;
  return *this;
}

Node Node::Tint(Color color) const {
  // Text comes first, here and in Outline; an Image is required only where there is none.
  auto* text = object_->GetComponent<Text>();
  (text ? text->color : Get<Image>().color) = color;
  return *this;
}

Node Node::Outline(float width, Color color) const {
  const auto outline = [&](auto& graphic) {
    graphic.outlineWidth = width;
    graphic.outlineColor = color;
  };
  auto* text = object_->GetComponent<Text>();
  text ? outline(*text) : outline(Get<Image>());
  return *this;
}

Node Node::Sliced(Edges border) const {
  auto& image = Get<Image>();
  image.fit = Image::Fit::Sliced;
  image.border = border;
  return *this;
}

Node Node::Filled(Image::Fill fill, float amount) const {
  auto& image = Get<Image>();
  image.fill = fill;
  image.fillAmount = amount;
  return *this;
}

Node Node::OneLine() const {
  Get<Text>().wrap = false;
  return *this;
}

Node Node::PlainText() const {
  Get<Text>().richText = false;
  return *this;
}

Node Node::Alpha(float alpha) const {
  Ensure<CanvasGroup>().alpha = alpha;
  return *this;
}

Node Node::Clipped() const {
  Ensure<Clipper>();
  return *this;
}

Node Node::Layer(int order) const {
  Ensure<SortingLayer>().order = order;
  return *this;
}

Node Node::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Node Node::BlocksPointer() const {
  // Only graphics can be hit, so an object without one gets an Image. Add calls this before it
  // attaches a pointer handler.
  auto* graphic = object_->GetComponent<Graphic>();
  (graphic ? *graphic : Add<Image>()).raycastTarget = true;
  return *this;
}

Node Node::IgnoresPointer() const {
  // Shares the CanvasGroup with Alpha, so either call leaves the other's setting alone.
  Ensure<CanvasGroup>().blocksRaycasts = false;
  return *this;
}

void Node::StopAtMissing(const char* signature) const {
  // The signature comes from Get and spells out the component type. This must not return, as Get
  // dereferences the pointer right after.
  Log::Fatal(Format("{} lacks the component that its builder asks for: {}", object_->path(), signature));
}

}  // namespace potluck
