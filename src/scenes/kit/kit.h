// The style kit: the pieces that every page is made of. Each makes a child of `parent` and gives it back as a Node,
// ready for Size, At, Grow, Hidden and OnClick. Whole pages are in pages.h.
//
//   Node card = kit::Card(page.body, "Offer");
//   kit::Heading(card, "Name", Term("Shop/Starter_Pack"));
//   offer.progress = kit::Bar(card, "Progress", kit::kYellow).fill;
//   Node buy = kit::Button(card, "Buy", kit::Primary).OnClick(offer, &Offer::Buy);
//   offer.price = kit::LabelOf(buy);
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/node.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/sounds.h"

namespace potluck::kit {

// Texts. The first three are dark, for light ground; Outlined reads on anything.
Node Heading(Node parent, std::string name, Wording wording = {});
Node Body(Node parent, std::string name, Wording wording = {});
Node Caption(Node parent, std::string name, Wording wording = {});
Node Outlined(Node parent, std::string name, Wording wording = {}, float fontSize = kHeadingText, Color color = kWhite);

// Surfaces. A card and a tile are columns, as high as their content.
Node Card(Node parent, std::string name, Color color = kCream);        // outlined
Node Tile(Node parent, std::string name, Color color = kSand);         // flat, for use on a card
Node Pill(Node parent, std::string name, Color color = kCream);        // an outlined row, 88 high
Node PillButton(Node parent, std::string name, Color color = kCream);  // a pill to tap, as high as a finger needs
Node Ribbon(Node parent, std::string name, Wording wording = {}, Tone tone = Danger);  // a title that looks raised
// An icon from Art/Icons, or any picture by its whole path.
Node Icon(Node parent, std::string name, std::string_view picture, float size = 96);

// Buttons. In a row they share the width equally; for one of a fixed width say `.Width(300).Grow(0)`.
Node Button(Node parent, std::string name, Tone tone, Wording wording = {}, float fontSize = kHeadingText);
Node IconButton(Node parent, std::string name, std::string_view icon, Tone tone = Quiet);  // round
Node LabelOf(Node buttonOrRibbon);
Node WithIcon(Node button, std::string_view icon);  // before its label; gives the button back

// A bar: `fill` is the image whose fillAmount shows the progress.
struct BarParts {
  Node frame;
  Node fill;
};
BarParts Bar(Node parent, std::string name, Color color = kYellow, float height = 52);

// An icon and an amount on a pill.
struct CounterParts {
  Node frame;
  Node icon;
  Node amount;
};
CounterParts Counter(Node parent, std::string name, std::string_view icon);

// A pulsing red dot on the top right corner of its parent; its label is empty unless it counts something.
Node Badge(Node parent, std::string name = "Badge");

// A row of tabs, of which a tap selects one. Wire what each shows with OnClick.
struct Tab {
  Node button;
  Node selected;  // active for the chosen tab
};
std::vector<Tab> Tabs(Node parent, std::string name, const std::vector<std::pair<std::string, Wording>>& tabs);

Node Switch(Node parent, std::string name);                           // has a Toggle
Node Field(Node parent, std::string name, Wording placeholder = {});  // has an InputField
Node Choice(Node parent, std::string name);                           // has a Dropdown
Node Spinner(Node parent, std::string name = "Spinner", float size = 140);

// A part of a column that takes the height the column spares. What is built in the part it gives, designed `height`
// high, grows with it up to `most` times and spans its width: a tall screen shows it larger, not a bare floor.
Node Roomy(Node parent, std::string name, float height, float most = 1.5f);

// Backdrops. They fill their parent and block the pointer.
Node Wall(Node parent);  // teal tiles
Node Rays(Node parent);  // a slowly turning burst, for celebrations
Node Shade(Node parent);
Node Awning(Node parent);  // a striped strip, 130 high; place it with At

// Motion, from each activation. Each gives the node back. A node takes one of them.
Node PopIn(Node node, float delay = 0);
Node Pulse(Node node);
Node Bob(Node node, float height = 14);

}  // namespace potluck::kit
