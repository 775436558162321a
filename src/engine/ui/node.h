#pragma once

#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

// The vocabulary that pages are built in.
//
//   void BuildOffer(Node root) {
//     auto& offer = root.Add<Offer>();
//     Node card = root.Box("Card", kCream, 48).Outline(7, kInk).Width(900).HugHeight().AsColumn(24).Padding(40);
//     card.Label("Title", Term("Shop/Offer"), 72, kInk);
//     Node goods = card.Row("Goods", 16);
//     offer.icon = goods.Picture("Icon", "Items/coin").Size(120);  // a Node converts to a Ref of any component on it
//     offer.amount = goods.Label("Amount", "x3", 56, kInk);
//     card.Box("Buy", kGreen, 36).Height(140).OnClick(offer, &Offer::Buy).Label("Price", "$1", 56);
//     offer.badge = card.Picture("New", "Ui/badge").Floating().Size(90).At(kTopRight, {20, 20}).Hidden();
//   }
//
// Nouns (Child, Row, Box, Label...) make a child and give that; all other words change the node and give it back.
//
// A new child fills its parent. Width, Height and Size fix its size, and At says where it then sits. In a row or a
// column the group places it: along the group it is as long as its content (or it may Grow), and across it fills the
// group (or it may Hug its content). Only what handles the pointer, or BlocksPointer, is ever hit.
namespace potluck {

// What a label says: a term, or a text as it stands.
struct Wording {
  Wording(Term term) : term(std::move(term)) {}
  Wording(std::string text) : text(std::move(text)) {}
  Wording(const char* text = "") : text(text) {}

  Term term;
  std::string text;
};

class Node {
 public:
  Node(Object& object) : object_(&object) {}

  // Children.
  Node Child(std::string name) const;
  Node Picture(std::string name, Sprite sprite = {}, Image::Fit fit = Image::Fit::Contain) const;
  Node Box(std::string name, Color color, float cornerRadius = 0) const;  // Image::kRound for a pill or a disc
  Node Label(std::string name, Wording wording = {}, float fontSize = 48, Color color = kWhite) const;
  Node Row(std::string name = "Row", float gap = 0) const { return Child(std::move(name)).AsRow(gap); }
  Node Column(std::string name = "Column", float gap = 0) const { return Child(std::move(name)).AsColumn(gap); }
  Node Grid(std::string name, int columns, Vec2 cell = {}, float gap = 0) const {
    return Child(std::move(name)).AsGrid(columns, cell, gap);
  }
  Node Space(float length) const { return Child("Space").Size(length); }
  Node SafeChild(std::string name = "Safe") const;  // clear of notches

  // Scrolling children. Each makes a clipped view called `name`, which grows, and gives the content inside it:
  //   Node list = page.ScrollColumn("Tasks", 20);      tasks.scroller = list.Parent().Height(900);
  Node ScrollColumn(std::string name, float gap = 0) const;
  Node ScrollRow(std::string name, float gap = 0) const;
  Node ScrollGrid(std::string name, int columns, Vec2 cell = {}, float gap = 0) const;
  Node Pages(std::string name, float pageWidth = 0) const;  // the view has a SnapScroller

  // Size and place.
  Node Width(float width) const { return Fix(kAxisX, width); }
  Node Height(float height) const { return Fix(kAxisY, height); }
  Node Size(float width, float height) const { return Width(width).Height(height); }
  Node Size(float side) const { return Size(side, side); }
  Node Size(Vec2 size) const { return Size(size.x, size.y); }
  Node At(Vec2 anchor, Vec2 offset = {}) const;  // puts that point of it on that point of its parent: At(kTopLeft)
  Node CenterAt(Vec2 anchor, Vec2 offset = {}) const;  // puts its middle there; after its size
  Node Move(float right, float up) const;
  Node Inset(Edges edges) const;  // fills its parent but for these margins: Inset(20), Inset({40, 20})
  Node Inset(float left, float top, float right, float bottom) const { return Inset({left, top, right, bottom}); }
  Node Region(Vec2 from, Vec2 to) const;  // fills this part of its parent, in fractions from the bottom left
  Node Pivot(Vec2 pivot) const;           // what it turns and scales around; after its size and place
  Node Scale(float scale) const { return Scale({scale, scale}); }
  Node Scale(Vec2 scale) const;
  Node Rotate(float degrees) const;
  Node Hug() const { return HugWidth().HugHeight(); }  // as large as its content
  Node HugWidth() const;
  Node HugHeight() const;

  // As a group.
  Node AsRow(float gap = 0) const;
  Node AsColumn(float gap = 0) const;
  Node AsGrid(int columns, Vec2 cell = {}, float gap = 0) const;  // see GridLayoutGroup::cellSize
  Node Gap(float gap) const;
  Node Padding(Edges edges) const;
  Node Padding(float left, float top, float right, float bottom) const { return Padding({left, top, right, bottom}); }
  Node Align(Vec2 alignment) const;  // a group's children, or a label's text; centred unless told

  // In a group.
  Node Grow(float share = 1) const;  // shares the spare room along it
  Node MinSize(float width, float height) const;
  Node Floating() const;  // placed as if there were no group

  // Look.
  Node Tint(Color color) const;
  Node Outline(float width, Color color) const;  // of a box or a label
  Node Sliced(Edges border) const;
  Node Filled(Image::Fill fill, float amount = 1) const;
  Node OneLine() const;           // a label shrinks and never wraps
  Node PlainText() const;         // a label that shows what players write
  Node Alpha(float alpha) const;  // through a CanvasGroup
  Node Clipped() const;
  Node Layer(int order) const;  // see SortingLayer
  Node Hidden() const;

  // The pointer.
  Node BlocksPointer() const;
  Node IgnoresPointer() const;  // with all that is inside it
  // Makes it a button if it is none yet, and wires a listener:
  //   OnClick(page, &Page::Close)      OnClick(panel, &Object::SetActive, true)      OnClick([shop] { shop->Open(); })
  template <class... Listener>
  Node OnClick(Listener&&... listener) const {
    Ensure<Button>().onClick.Wire(std::forward<Listener>(listener)...);
    return *this;
  }

  // Components. One that handles the pointer makes the node block it.
  template <class T>
  T& Add() const {
    if constexpr (std::is_base_of_v<PointerHandler, T>) BlocksPointer();
    return object_->AddComponent<T>();
  }
  template <class T>
  T& Ensure() const {
    T* existing = object_->GetComponent<T>();
    return existing ? *existing : Add<T>();
  }
  template <class T>
  T& Get() const {
    T* component = object_->GetComponent<T>();
    if (!component) StopAtMissing(__PRETTY_FUNCTION__);
    return *component;
  }

  // The object itself.
  Node Parent() const { return *object_->parent(); }
  Object& object() const { return *object_; }
  Object* get() const { return object_; }
  Object* operator->() const { return object_; }
  operator Object&() const { return *object_; }
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
      return object_;
    } else {
      return &Get<T>();
    }
  }

 private:
  Node Fix(Axis axis, float length) const;
  Node Unstretch(Axis axis) const;
  Node ScrollContent(std::string name, Axis axis) const;
  [[noreturn]] void StopAtMissing(const char* signature) const;

  Object* object_;
};

}  // namespace potluck
