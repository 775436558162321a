#include "hosts/sim/sight.h"

#include <algorithm>
#include <ranges>

#include "engine/anim/animator.h"
#include "engine/core/lists.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"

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

// A text shows its lines, not its box: one whose lines all lie beyond the screen's edge shows nothing, though its box
// comes in, as the hint of a column that peeks in beside a phone's view does.
bool ShowsNoLine(const VisibleObject& visible) { return visible.ink.Intersection(Screen::Canvas()).empty(); }

// What is wrong with one thing in sight, or nothing.
std::string FaultOf(const VisibleObject& visible) {
  if (!visible.text.empty()) {
    if (LooksLikeKey(visible.text)) return "shows a term's key";
    if (!visible.textFits)
      return Format("overflows its box of {:.0f}x{:.0f}", visible.whole.width(), visible.whole.height());
    if (!Scrolled(*visible.object) && !Within(visible.ink, visible.clip) && !ShowsNoLine(visible)) return "is cut off";
  }
  const bool target = (visible.tappable || visible.draggable) && PlaceToPress(visible);
  if (target && std::min(visible.whole.width(), visible.whole.height()) < kFingerSize - kLeeway) {
    return Format("is a target of {:.0f}x{:.0f}", visible.whole.width(), visible.whole.height());
  }
  return {};
}

bool ShowsSomething(const VisibleObject& visible) {
  return !visible.text.empty() || !visible.picture.empty() || visible.box;
}

// How many times larger than now a looping animation makes the object at its largest, as a pulse does.
float Swell(const Object& object) {
  const auto* animator = object.GetComponent<Animator>();
  const float now = object.transform.pose.scale.x;
  if (!animator || !animator->isInitialized() || now <= 0) return 1;
  float most = now;
  for (const AnimatorState& state : animator->states) {
    if (state.name != animator->stateName() || !state.clip.loops()) continue;
    for (const AnimationClip::Track& track : state.clip.tracks()) {
      if (!track.path.empty() || track.property != AnimationClip::Property::Scale) continue;
      constexpr int kSamples = 32;
      for (int i = 0; i <= kSamples; ++i)
        most = std::max(most, track.curve.Evaluate(track.curve.duration() * i / kSamples));
    }
  }
  return most / now;
}

// The card that a target stands on: the nearest outlined box around it, unless a list between them scrolls it.
const Object* CardOf(const Object& target) {
  for (const Object* above = target.parent(); above; above = above->parent()) {
    const Image* image = above->GetComponent<Image>();
    if (image && image->enabled() && image->isBox && image->outlineWidth > 0 && image->color.a > 0) return above;
    if (above->GetComponent<SnapScroller>()) return nullptr;
    if (const auto* view = above->GetComponent<ScrollView>(); view && CanScroll(*view)) return nullptr;
  }
  return nullptr;
}

// A button keeps clear of its card's edge, at the height of its pulse too; one that sits on the edge by design, as a
// dialog's close button does, stands a good part of itself out of the card.
constexpr float kClear = 4;         // canvas units between a target and its card's outline
constexpr float kOverhang = 0.25f;  // of a target's shorter side, out of its card

std::string EdgeFault(const VisibleObject& visible, const std::vector<VisibleObject>& inSight) {
  if (!visible.tappable || !ShowsSomething(visible)) return {};
  const Object* card = CardOf(*visible.object);
  const auto seen = std::ranges::find_if(inSight, [&](const VisibleObject& each) { return each.object.get() == card; });
  if (!card || seen == inSight.end()) return {};
  const float scale = card->size().x > 0 ? seen->whole.width() / card->size().x : 1;
  const float outline = card->GetComponent<Image>()->outlineWidth * scale;
  const Rect inner{seen->whole.min + Vec2{outline, outline}, seen->whole.max - Vec2{outline, outline}};
  const Vec2 grown = visible.whole.size() * (Swell(*visible.object) - 1) / 2;
  const Rect most{visible.whole.min - grown, visible.whole.max + grown};
  const float clearance = std::min(
      {most.min.x - inner.min.x, most.min.y - inner.min.y, inner.max.x - most.max.x, inner.max.y - most.max.y});
  if (clearance >= kClear || -clearance > kOverhang * std::min(most.width(), most.height())) return {};
  return Format("touches the edge of its card {}, {:.0f} units {} it at its largest", card->name, std::abs(clearance),
                clearance < 0 ? "over" : "within");
}

// The room a screen gives. A tall or a wide screen has more of it than the design's 9:16, and a page must use it: a
// band across the screen in which nothing but a backdrop is drawn is room given to nobody. Room shared out, as round a
// notice in the middle of a floor, is a composition; room gathered in one band is a hole, or the end of a column that
// has not grown. A page of lists and forms may end above a bare floor, as a list ends, but not with half the screen
// bare; a page that shows a picture at its heart, such as a chef, a tool or a kitchen, has the picture grow or the room
// shared out (9:16 pages leave at most 28% in one band, the pages that did not grow into a 9:21 screen left 31% to
// 37%). A dialog stands in the middle of the screen by design, over a page that is checked before it opens.
constexpr float kBarest = 0.5f;      // of the screen's height or width, that one band may take on any page
constexpr float kBareBeside = 0.3f;  // on a page with a centrepiece
constexpr float kShared = 0.1f;      // of the screen: two bands that differ by less share the room out
constexpr float kCentrepiece = 200;  // canvas units, a picture's shorter side
constexpr float kAcross = 0.9f;      // of the screen, that a backdrop spans

Axis Other(Axis axis) { return axis == kAxisX ? kAxisY : kAxisX; }

// A backdrop, a floor or a panel: a box, a tiled picture or one drawn past the screen's edges, that says nothing, spans
// the screen across the axis, and is long enough along it to hide a bare band. What stands on it is the page's content;
// it is not.
bool IsGround(const VisibleObject& visible, Axis axis) {
  const Vec2 canvas = Screen::Canvas().size();
  const Image* image = visible.object->GetComponent<Image>();
  const bool plain = visible.box || (image && image->fit == Image::Fit::Tiled) ||
                     visible.whole.size().*Other(axis) > canvas.*Other(axis) + kLeeway;  // a burst, say
  return plain && visible.text.empty() && visible.rect.size().*Other(axis) >= kAcross * canvas.*Other(axis) &&
         visible.rect.size().*axis > kShared * canvas.*axis;
}

// A shade over the whole screen, which a dialog stands on.
bool IsShade(const VisibleObject& visible) {
  const Vec2 bare = Screen::Canvas().size() - visible.rect.size();
  const Image* image = visible.object->GetComponent<Image>();
  return bare.x <= 1 && bare.y <= 1 && visible.box && image && image->color.a < 1;
}

// A picture that a clipping parent cuts through inside the screen shows a sliver of itself, which reads as broken.
// What a list scrolls away is not cut, nor what the screen's own edge ends; and an edge that cuts nothing at rest
// hides all of what lies beyond it.
std::string ClipFault(const VisibleObject& visible) {
  if (visible.picture.empty() && !visible.box) return {};
  if (visible.rect.empty() || Scrolled(*visible.object) || Within(visible.whole, visible.clip)) return {};
  const Rect screen = Screen::Canvas();
  const Rect& whole = visible.whole;
  const Rect& clip = visible.clip;
  const auto cut = [](float beyond, float edge, float screenEdge, float sign) {
    return sign * (beyond - edge) > kLeeway && sign * (screenEdge - edge) > kLeeway;
  };
  std::string where;
  if (cut(whole.min.x, clip.min.x, screen.min.x, -1))
    where = Format("x {:.0f}", clip.min.x);
  else if (cut(whole.max.x, clip.max.x, screen.max.x, 1))
    where = Format("x {:.0f}", clip.max.x);
  else if (cut(whole.min.y, clip.min.y, screen.min.y, -1))
    where = Format("y {:.0f}", clip.min.y);
  else if (cut(whole.max.y, clip.max.y, screen.max.y, 1))
    where = Format("y {:.0f}", clip.max.y);
  if (where.empty()) return {};
  return Format("is cut at {} inside the screen, {:.0f}x{:.0f} of {:.0f}x{:.0f} left", where, visible.rect.width(),
                visible.rect.height(), whole.width(), whole.height());
}

// A picture or box that stands over a control or a list in another place of its group, laid out beside it or floated
// over it, is not meant to stack there: it has spilled out of its place, or hides what can be pressed or dragged. What
// an object draws over its own parent, the parts of one control over one another, or a badge on a card's picture,
// is a composition.
constexpr float kStack = 12;  // canvas units of overlap beyond which two pictures stack; outlines may touch

const Object* PlaceInGroup(const Object& object, const Object& group) {
  const Object* place = &object;
  while (place->parent() && place->parent() != &group) place = place->parent();
  return place->parent() == &group ? place : nullptr;
}

bool IsDrawnPicture(const VisibleObject& visible) {
  return (!visible.picture.empty() || visible.box) && visible.text.empty() && !visible.rect.empty() &&
         !IsShade(visible) && !IsGround(visible, kAxisX) && !IsGround(visible, kAxisY);
}

std::vector<std::string> OverlapFaults(const std::vector<VisibleObject>& inSight) {
  std::vector<const VisibleObject*> pictures;
  std::vector<const Object*> controls;
  for (const VisibleObject& each : inSight) {
    if (IsDrawnPicture(each)) pictures.push_back(&each);
    if (each.tappable || each.draggable) controls.push_back(each.object.get());
  }
  // The parts of one control, such as a badge on a button's corner, are its own composition.
  const auto inOneControl = [&](const Object& group) {
    for (const Object* above = &group; above; above = above->parent()) {
      if (Contains(controls, above) && !above->GetComponent<ScrollView>() && !above->GetComponent<SnapScroller>())
        return true;
    }
    return false;
  };
  std::vector<std::string> faults;
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      const VisibleObject& back = *pictures[i];
      const VisibleObject& front = *pictures[j];
      const Rect both = back.rect.Intersection(front.rect);
      if (std::min(both.width(), both.height()) <= kStack) continue;
      const Object* group = back.object->parent();
      while (group && !front.object->IsWithin(*group)) group = group->parent();
      if (!group || group == back.object.get() || group == front.object.get() || !group->ui.layoutGroup) continue;
      if (inOneControl(*group)) continue;
      // A badge on a card stacks by design; a piece over a control or a list that it is not part of hides them.
      const auto ownerOf = [&](const VisibleObject& visible) -> const Object* {
        for (const Object* above = visible.object.get(); above && above != group; above = above->parent()) {
          if (Contains(controls, above)) return above;
        }
        return nullptr;
      };
      if (!ownerOf(back) && !ownerOf(front)) continue;
      const Object* backPlace = PlaceInGroup(*back.object, *group);
      const Object* frontPlace = PlaceInGroup(*front.object, *group);
      if (!backPlace || !frontPlace || backPlace == frontPlace) continue;
      faults.push_back(
          Format("{} overlaps {} by {:.0f}x{:.0f}", Describe(front), Describe(back), both.width(), both.height()));
    }
  }
  return faults;
}

// Labels alike, as the names of the tiles of one shelf or the labels of one row of buttons, are drawn at one size: one
// shrunk on its own to fit stands smaller than its neighbours and reads as a fault. Labels set at one size are alike
// here however far each may shrink.
constexpr float kLikeSizes = 1.02f;  // the most that two alike labels' drawn sizes may differ by, as a ratio

std::vector<std::string> SizeFaults(const std::vector<VisibleObject>& inSight) {
  std::vector<std::string> faults;
  for (const VisibleObject& label : inSight) {
    Text* text = label.object->GetComponent<Text>();
    if (label.text.empty() || label.rect.empty() || !text || !text->enabled()) continue;
    const VisibleObject* largest = &label;
    for (const Text* like : text->Alike(true)) {
      const auto seen = std::ranges::find_if(inSight, [&](const VisibleObject& each) {
        return each.object.get() == &like->object() && !each.text.empty() && !each.rect.empty();
      });
      if (seen != inSight.end() && seen->fontSize > largest->fontSize) largest = &*seen;
    }
    if (label.fontSize * kLikeSizes >= largest->fontSize) continue;
    faults.push_back(Format("{}: is drawn at {:.0f}, smaller than its like {} at {:.0f}", Describe(label),
                            label.fontSize, largest->path, largest->fontSize));
  }
  return faults;
}

struct Band {
  float from = 0, to = 0;
  float length() const { return to - from; }
};

// The stretches of the screen along the axis that nothing drawn but ground crosses, longest first.
std::vector<Band> BareBands(const std::vector<VisibleObject>& inSight, Axis axis) {
  std::vector<std::pair<float, float>> spans;
  for (const VisibleObject& each : inSight) {
    if (ShowsSomething(each) && !IsGround(each, axis)) spans.emplace_back(each.rect.min.*axis, each.rect.max.*axis);
  }
  std::ranges::sort(spans);
  const Rect canvas = Screen::Canvas();
  std::vector<Band> bare;
  float reached = canvas.min.*axis;
  for (const auto& [from, to] : spans) {
    if (from > reached) bare.push_back({reached, from});
    reached = std::max(reached, to);
  }
  if (canvas.max.*axis > reached) bare.push_back({reached, canvas.max.*axis});
  std::ranges::sort(bare, std::greater(), &Band::length);
  return bare;
}

// The largest picture that is not ground, if one is large enough to be what the page is about.
const VisibleObject* Centrepiece(const std::vector<VisibleObject>& inSight) {
  const VisibleObject* largest = nullptr;
  for (const VisibleObject& each : inSight) {
    const Vec2 size = each.rect.size();
    if (each.picture.empty() || IsGround(each, kAxisX) || IsGround(each, kAxisY) ||
        std::min(size.x, size.y) < kCentrepiece)
      continue;
    if (!largest || size.x * size.y > largest->rect.width() * largest->rect.height()) largest = &each;
  }
  return largest;
}

// The faults of the page as a whole: the room it leaves bare in one band, across the screen or down it.
std::vector<std::string> RoomFaults(const std::vector<VisibleObject>& inSight) {
  std::vector<std::string> faults;
  if (std::ranges::any_of(inSight, IsShade)) return faults;
  const Vec2 canvas = Screen::Canvas().size();
  const VisibleObject* centrepiece = Centrepiece(inSight);
  for (const Axis axis : kAxes) {
    const std::vector<Band> bands = BareBands(inSight, axis);
    if (bands.empty()) continue;
    const Band& bare = bands.front();
    const float share = bare.length() / canvas.*axis;
    const bool shared = bands.size() > 1 && share - bands[1].length() / canvas.*axis < kShared;
    const std::string band = Format("the {} {:.0f} to {:.0f} are bare, {:.0f}% of the screen",
                                    axis == kAxisY ? "rows" : "columns", bare.from, bare.to, 100 * share);
    if (share > kBarest) {
      faults.push_back(band);
    } else if (centrepiece && share > kBareBeside && !shared) {
      faults.push_back(Format("{}, beside {}", band, centrepiece->path));
    }
  }
  return faults;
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
  const std::vector<VisibleObject> inSight = InSight();
  std::vector<std::string> faults = RoomFaults(inSight);
  std::ranges::move(OverlapFaults(inSight), std::back_inserter(faults));
  std::ranges::move(SizeFaults(inSight), std::back_inserter(faults));
  for (const VisibleObject& visible : inSight) {
    std::string fault = FaultOf(visible);
    if (fault.empty()) fault = EdgeFault(visible, inSight);
    if (fault.empty()) fault = ClipFault(visible);
    if (!fault.empty()) faults.push_back(Describe(visible) + ": " + fault);
  }
  return faults;
}

}  // namespace potluck::sim
