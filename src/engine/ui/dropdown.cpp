/*
 * Builds its list of options as a floating overlay on a tap, and destroys it on a choice, on a tap
 * outside or when disabled. list_ holds the open one, which keeps a second from being built.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/lists.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/overlay_style.h"

namespace potluck {
namespace {

constexpr int kMostRowsShown = 6;
constexpr float kListPadding = 14;
constexpr float kBeyondAnyScreen = 20'000;

}  // namespace

void Dropdown::SetValue(int index) {
  if (InRange(options, index) && std::exchange(value, index) != index) onValueChanged(index);
}

void Dropdown::Update() {
  // Read afresh here, so a value or options assigned directly also reach the caption.
  if (caption) caption->text = ElementOrDefault(options, value);
}

void Dropdown::OnTap() {
  if (!list_ && !options.empty()) list_ = BuildObject("List", &object(), [this](Object& root) { BuildList(root); });
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  CloseList();
}

void Dropdown::BuildList(Object& root) {
  const Node list = Node(root).Inset(0).Floating().Layer(SortingLayer::kDropdown);
  list.Child("Outside").Size(kBeyondAnyScreen).OnClick(this, &Dropdown::CloseList);

  // Ten options give a card six rows high, and the rest are scrolled to.
  const float height = overlay::kTouchSize * static_cast<float>(std::min(Count(options), kMostRowsShown));
  // The list opens towards the larger part of the screen; its pivot is the edge that touches the
  // drop-down.
  const bool opensDownwards = object().position().y > Screen::Canvas().center().y;
  const Node card = overlay::Card(list, "Card").Height(height + 2 * kListPadding).At(opensDownwards ? kBottom : kTop);
  card->transform.pivot = opensDownwards ? kTop : kBottom;
  card.Add<Button>().sinks = false;  // keeps presses between the rows from the drop-down itself

  const Node rows = card.ScrollColumn("Options");
  rows.Parent().Inset(kListPadding);
  for (int i = 0; i < Count(options); ++i) {
    const Node row = rows.Box(Format("Option{}", i), i == value ? overlay::kAccent : kClear, 26);
    row.Height(overlay::kTouchSize).OnClick(this, &Dropdown::Choose, i);
    row.Label("Label", options[i], 44, overlay::kInk).OneLine().Inset({16, 0});
  }
}

void Dropdown::Choose(int index) {
  // Closed first, so that handlers of onValueChanged run with the list already let go.
  CloseList();
  SetValue(index);
}

void Dropdown::CloseList() {
  if (Object* list = std::exchange(list_, nullptr)) list->Destroy();
}

}  // namespace potluck
