#pragma once

#include "engine/ui/node.h"

// The look of the few things that the engine shows by itself: alerts, drop-down lists and the log console.
namespace potluck::overlay {

inline constexpr Color kInk = Color::Rgb(0x3d2418);
inline constexpr Color kPaper = Color::Rgb(0xfff6e3);
inline constexpr Color kAccent = Color::Rgb(0x46b4e6);
inline constexpr Color kBanner = Color::Rgb(0xf2553d);
inline constexpr Color kBannerEdge = Color::Rgb(0xc23a27);
inline constexpr float kLineWidth = 7;
inline constexpr float kTouchSize = 120;

inline Node Card(Node parent, std::string name) {
  return parent.Box(std::move(name), kPaper, 40).Outline(kLineWidth, kInk).BlocksPointer();
}

// A title that looks raised, on a card's top edge: a lit face on a darker edge, as the game's own titles are.
inline Node Ribbon(Node card, const std::string& title) {
  const Node ribbon = card.Box("Title", kBannerEdge, 40).Outline(kLineWidth, kInk).Floating().Size(700, 140);
  ribbon.CenterAt(kTop);
  const Node face = ribbon.Box("Face", kBanner, 33).Inset(kLineWidth, kLineWidth, kLineWidth, kLineWidth + 14);
  face.Label("Label", title, 68, kPaper).Outline(8, kInk).OneLine().Inset({28, 4});
  return ribbon;
}

inline Node TextButton(Node parent, const std::string& label) {
  const Node button = parent.Box(label, kAccent, 32).Outline(kLineWidth, kInk).Height(kTouchSize);
  button.Label("Label", label, 52).Outline(6, kInk).OneLine().Inset({24, 12});
  return button;
}

// A full-screen object over all scenes, which outlasts them.
inline Object& Build(std::string name, int order, const std::function<void(Node)>& fill) {
  Object& root = BuildObject(std::move(name), nullptr, [&](Node node) { fill(node.Inset(0).Layer(order)); });
  root.SurviveSceneLoads();
  return root;
}

}  // namespace potluck::overlay
