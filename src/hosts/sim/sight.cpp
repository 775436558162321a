#include "hosts/sim/sight.h"

#include <algorithm>
#include <ranges>

#include "engine/core/lists.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_scroller.h"

namespace potluck::sim {
namespace {

bool IsSolidBackdrop(const VisibleObject& visible) {
  const Vec2 bare = Screen::Canvas().size() - visible.rect.size();
  if (bare.x > 1 || bare.y > 1) return false;
  const Image* image = visible.object->GetComponent<Image>();
  return image && image->enabled() && image->isBox && image->color.a == 1;
}

// The path as `see` prints it, piece by piece from the object up. A piece is not always a whole name: an instance of a
// template bears the template's name, "Tasks/Row", and so gives two.
void PiecesUpward(const Object& object, std::vector<std::string_view>& pieces) {
  pieces.clear();
  for (const Object* each = &object; each; each = each->parent()) {
    std::string_view name = each->name;
    for (size_t slash; (slash = name.rfind('/')) != std::string_view::npos; name = name.substr(0, slash)) {
      pieces.push_back(name.substr(slash + 1));
    }
    pieces.push_back(name);
  }
}

// The last piece of the target is the last of the object's path; the others come before it there, in that order.
bool HasPathTail(const Object& object, const std::vector<std::string>& names) {
  std::vector<std::string_view> pieces;
  PiecesUpward(object, pieces);
  if (pieces.front() != names.back()) return false;
  auto wanted = std::next(names.rbegin());
  for (auto piece = std::next(pieces.begin()); piece != pieces.end() && wanted != names.rend(); ++piece) {
    if (*piece == *wanted) ++wanted;
  }
  return wanted == names.rend();
}

// A match is drawn when it shows something itself, or something within it does: a page whose panel is hidden, or any
// other bare container, is not on the screen although it is active and has a place.
bool IsDrawn(const VisibleObject& match, const std::vector<VisibleObject>& inSight) {
  return std::ranges::any_of(
      inSight, [&](const VisibleObject& each) { return each.hasContent() && each.object->IsWithin(*match.object); });
}

std::string Describe(const VisibleObject& visible) {
  const Rect& rect = visible.rect;
  std::string line = Format("{} @{:.0f},{:.0f} {:.0f}x{:.0f}", visible.path, rect.center().x, rect.center().y,
                            rect.width(), rect.height());
  if (!visible.text.empty()) line += Format(" \"{}\"", Replace(visible.text, "\n", "\\n"));
  if (!visible.picture.empty()) line += Format(" [{}]", visible.picture);
  if (visible.box) line += " box";
  if (visible.tappable) line += " tappable";
  if (visible.draggable) line += " draggable";
  if ((visible.tappable || visible.draggable) && !PlaceToPress(visible)) line += " (covered)";
  return line;
}

constexpr float kFingerSize = 120;  // canvas units: the smallest target, the style's
constexpr float kLeeway = 2;        // canvas units that a text's lines may stray out of its box, for rounding

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kLeeway && inner.min.y >= outer.min.y - kLeeway &&
         inner.max.x <= outer.max.x + kLeeway && inner.max.y <= outer.max.y + kLeeway;
}

// Whether the list that the view drags is longer than the room it is shown in, so that it can scroll at all.
bool CanScroll(const ScrollView& view) {
  const Object& moved = view.content ? *view.content : view.object();
  const Object* room = moved.parent();
  if (!room) return false;
  const Vec2 spare = moved.size() - room->size();
  return (view.vertical && spare.y > kLeeway) || (view.horizontal && spare.x > kLeeway);
}

// What a list or carousel has scrolled away is not cut off; what a list too short to scroll cuts is.
bool Scrolled(const Object& object) {
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (above->GetComponent<SnapScroller>()) return true;
    if (const auto* view = above->GetComponent<ScrollView>(); view && CanScroll(*view)) return true;
  }
  return false;
}

// A key has no spaces and a "/" between its words, "Shop/Buy_Gems"; and a key that the tables know is one for sure.
bool LooksLikeKey(const std::string& text) {
  if (Terms::Find(text)) return true;
  const size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  return std::ranges::all_of(
             text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/'; }) &&
         std::isalpha(static_cast<unsigned char>(text[0])) && std::isalpha(static_cast<unsigned char>(text[slash + 1]));
}

// What is wrong with one thing in sight, or nothing.
std::string FaultOf(const VisibleObject& visible) {
  if (!visible.text.empty()) {
    if (LooksLikeKey(visible.text)) return "shows a term's key";
    if (!visible.textFits)
      return Format("overflows its box of {:.0f}x{:.0f}", visible.whole.width(), visible.whole.height());
    if (!Scrolled(*visible.object) && !Within(visible.ink, visible.clip)) return "is cut off";
  }
  const bool target = (visible.tappable || visible.draggable) && PlaceToPress(visible);
  if (target && std::min(visible.whole.width(), visible.whole.height()) < kFingerSize - kLeeway) {
    return Format("is a target of {:.0f}x{:.0f}", visible.whole.width(), visible.whole.height());
  }
  return {};
}

}  // namespace

std::vector<VisibleObject> InSight() {
  std::vector<VisibleObject> all = ListVisible();
  const auto backdrop = std::find_if(all.rbegin(), all.rend(), IsSolidBackdrop);
  if (backdrop == all.rend()) return all;

  // The page that the backdrop belongs to is in sight, although it is listed before it.
  const Object& front = *backdrop->object;
  const auto behind = std::ranges::remove_if(all.begin(), backdrop.base(),
                                             [&](const VisibleObject& each) { return !front.IsWithin(*each.object); });
  all.erase(behind.begin(), behind.end());
  return all;
}

std::vector<VisibleObject> FindTarget(std::string_view target) {
  const std::vector<VisibleObject> inSight = InSight();
  std::vector<VisibleObject> found(inSight.rbegin(), inSight.rend());
  if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
    const std::string_view text = target.substr(1, target.size() - 2);
    const bool whole = std::ranges::find(found, text, &VisibleObject::text) != found.end();
    std::erase_if(found,
                  [&](const VisibleObject& each) { return whole ? each.text != text : !HasText(each.text, text); });
  } else {
    const std::vector<std::string> names = Split(target, '/');
    std::erase_if(found, [&](const VisibleObject& each) { return !HasPathTail(*each.object, names); });
    // What the target names without skipping a level comes first, so that a whole path finds its own line.
    const std::string tail = "/" + std::string(target);
    std::vector<VisibleObject> named, skipping;
    for (VisibleObject& each : found) {
      (each.path == target || each.path.ends_with(tail) ? named : skipping).push_back(std::move(each));
    }
    std::ranges::move(skipping, std::back_inserter(named));
    found = std::move(named);
  }
  std::erase_if(found, [&](const VisibleObject& each) { return !IsDrawn(each, inSight); });
  return found;
}

std::optional<Vec2> PlaceToPress(const VisibleObject& visible) {
  constexpr Vec2 kTries[] = {{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}};
  const HitMap hits;
  for (const Vec2 fraction : kTries) {
    if (hits.PressReaches(visible.rect.At(fraction), *visible.object)) return visible.rect.At(fraction);
  }
  return std::nullopt;
}

std::optional<Vec2> PlaceOf(std::string_view target) {
  for (const VisibleObject& match : FindTarget(target)) {
    if (const auto place = PlaceToPress(match)) return place;
  }
  return std::nullopt;
}

std::string WhyNotPressed(std::string_view target) {
  const std::vector<VisibleObject> matches = FindTarget(target);
  if (matches.empty()) return Format("{} is not on the screen", target);
  const Object* cover = ObjectAt(matches.front().rect.center());
  return cover ? Format("{} is covered by {}", target, cover->path()) : Format("{} does not take the pointer", target);
}

std::optional<std::string> TextOf(std::string_view target) {
  for (const VisibleObject& match : FindTarget(target)) {
    if (!match.text.empty()) return match.text;
  }
  return std::nullopt;
}

std::string DescribeScreen() {
  std::string text;
  for (const VisibleObject& visible : InSight()) {
    if (visible.hasContent()) text += Describe(visible) + "\n";
  }
  return text;
}

std::vector<std::string> LookFaults() {
  std::vector<std::string> faults;
  for (const VisibleObject& visible : InSight()) {
    if (const std::string fault = FaultOf(visible); !fault.empty()) faults.push_back(Describe(visible) + ": " + fault);
  }
  return faults;
}

}  // namespace potluck::sim
