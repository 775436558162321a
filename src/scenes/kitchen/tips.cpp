/*
 * Builds the tips of a match and the mission tips of the level selection. Lessons and toasts come
 * from constant tables, and DefineTipTemplates turns each entry into a template whose name starts
 * with "Tips/". BuildTips hands those names to a TipsManager, which has to find them defined when
 * it asks for a tip. Dialogs wait for their button, whereas toasts and star challenges hide
 * themselves through an event in their clip. The star challenges have a panel of their own, which
 * follows when the manager's tips have ended.
 */
#include "kitchen/table/bin.h"
#include "kitchen/tips/level_tips_ingredients.h"
#include "kitchen/tips/mission_tips_manager.h"
#include "kitchen/tips/tips_manager.h"
#include "kitchen/tips/tips_panel.h"
#include "match/gm.h"
#include "scenes/kit/pages.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

constexpr float kToastSeconds = 3.5f;
// Over the kitchen and its results, under the match's own dialogs: a player who comes back to a paused match must
// reach its Resume button.
constexpr int kTipsLayer = 58;

// A tip's title and text are the terms "Kitchen/Tip_<name>_Title" and "..._Text".
struct Lesson {
  // Serves as part of the text terms, of the template's name and, for lessons shown once, as the
  // tip's id, so renaming a lesson touches all three.
  const char* name;
  std::array<const char*, 3> pictures;  // a strip, read from left to right
};

constexpr Lesson kToolLessons[] = {
    {"Crate", {"Kitchen/finger", "Tools/crate_active"}},
    {"Board", {"Tools/board", "Kitchen/finger", "Tools/board_active"}},
    {"Sink", {"Tools/sink", "Kitchen/finger", "Tools/sink_active"}},
    {"Pot", {"Tools/pot", "Tools/pot_active", "Tools/pot_burning"}},
    {"Pan", {"Tools/pan_active", "Kitchen/alert", "Kitchen/finger"}},
    {"Grill", {"Tools/grill_active", "Kitchen/alert", "Kitchen/finger"}},
    {"Oven", {"Tools/oven", "Tools/oven_active", "Tools/oven_burning"}},
};

constexpr Lesson kWarmUpLessons[] = {
    {"Solo", {"Tools/crate", "Tools/board", "Kitchen/order"}},
    {"Passing", {"Kitchen/finger", "Kitchen/emoji_sent", "Icons/hat"}},
    {"Asking", {"Kitchen/order", "Icons/help", "Icons/hat"}},
};

// These come in the middle of things, so they neither block the kitchen nor wait for a tap.
struct Toast {
  const char* name;
  const char* picture;
  int showLimit;
};

constexpr Toast kToasts[] = {
    {"SendSelf", "Kitchen/emoji_send_failed", 3},
    {"SendFull", "Kitchen/emoji_table_full", 5},
    {"CounterFull", "Kitchen/bin_icon", 5},
    {"ServeFaster", "Kitchen/finger", 3},
    {"PressReady", "Kitchen/tick", 0},
};

Term TermOf(const char* tip, const char* part) { return Term(Format("Kitchen/Tip_{}_{}", tip, part)); }

// Makes `root` a tip whose page is a dialog; `fill` adds what goes above its button.
TipsBlock& BuildTipDialog(Node root, Wording title, kit::Tone tone, const std::function<void(Node body)>& fill) {
  // `fill` runs before this function returns, so callers may let it capture their locals by
  // reference.
  auto& block = root.Inset(0).Add<TipsBlock>();
  const kit::PageParts dialog = kit::BuildDialog(root.Add<UI_PageBase>(), std::move(title), tone);
  fill(dialog.body);
  kit::Button(dialog.body, "Got It", kit::Primary, Term("Kitchen/Got_It")).OnClick(block, &TipsBlock::HidePanel);
  return block;
}

TipsBlock& BuildLesson(Node root, const Lesson& lesson) {
  return BuildTipDialog(root, TermOf(lesson.name, "Title"), kit::Secondary, [&lesson](Node body) {
    Node strip = body.Box("Pictures", kit::kSand, 32).Height(280).AsRow(4);
    for (const char* picture : lesson.pictures) {
      // A shorter strip ends in null pointers: "Crate" has two pictures, so the loop stops at the
      // third.
      if (!picture) break;
      // A chevron goes before each picture but the first, so three pictures get two chevrons.
      if (strip->childCount() > 0) kit::Icon(strip, "Then", "Kitchen/chevron", 56);
      kit::Icon(strip, "Picture", picture, std::string_view(picture).starts_with("Tools/") ? 230 : 170);
    }
    kit::Body(body, "Text", TermOf(lesson.name, "Text"));
  });
}

void DefineLessonShownOnce(const std::string& name, const Lesson& lesson) {
  // The template runs long after this function has returned and keeps only a reference, so
  // `lesson` must live as long as the program, as the entries of the constant tables do. The name
  // is needed only for the registration.
  DefineTemplate(name, [&lesson](Node root) {
    TipsBlock& block = BuildLesson(root, lesson);
    block.tipsID = lesson.name;
    block.showLimit = 1;
  });
}

Node ToastCard(Node parent, std::string name, std::string_view picture, Wording text) {
  Node card = parent.Box(std::move(name), kit::kCream, 40).Outline(kit::kOutline, kit::kInk).Size(960, 170);
  card.AsRow(kit::kGap).Padding({28, 12}).At(kTop, {0, -kit::kTopBarHeight});
  kit::Icon(card, "Picture", picture, 120);
  kit::Body(card, "Text", std::move(text)).Align(kLeft).Grow();
  return card;
}

void BuildToast(Node root, const Toast& toast) {
  auto& block = root.Inset(0).Add<TipsBlock>();
  block.tipsID = toast.showLimit > 0 ? toast.name : "";
  block.showLimit = toast.showLimit;
  // Twice the time that a card stays, which makes 7 seconds.
  block.coolDown = 2 * kToastSeconds;
  auto& page = root.Add<UI_PageBase>();
  page.OpenPageEvent.Wire(kit::Sound("tip"));
  const kit::PageParts parts = kit::BuildPage(page, PanelMotion::Fade);
  Node card = ToastCard(parts.body, "Toast", toast.picture, TermOf(toast.name, "Text"));
  // The card slides in within 0.2 seconds and then rests. Lasting stretches the clip to 3.5
  // seconds, where its event hides the tip; without that event nothing here would close it, as a
  // toast has no button.
  Animate(
      card,
      AnimationClip().Y({{0, 80}, {0.2f, 0}}).Lasting(kToastSeconds).At(kToastSeconds, {block, &TipsBlock::HidePanel}));
}

// The level's ingredients.

void BuildProcessRow(Node root) {
  auto& row = root.Add<ProcessIngredientSlot>();
  root.Box("Tile", kit::kSand, 28);
  const auto picture = [&](const char* name, float x, float size) { return root.Picture(name).Size(size).Move(x, 20); };
  // The three captions are of one kind, so that a long name shrinks every caption of the tip alike.
  const auto caption = [&](Vec2 side, Wording wording) {
    return kit::Caption(root, "Caption", std::move(wording))
        .Tint(kit::kInk)
        .OneLine()
        .Size(184, 38)
        .At(side, {side.x > 0 ? -10.f : 10.f, 8});
  };
  // The row reads from left to right as input, chevron, tool, chevron, output, at -136, -66, 0, 66
  // and 136. The finger is made after the pictures, to lie over the input.
  row._toolImage = picture("Tool", 0, 110);
  for (const float x : {-66.f, 66.f}) root.Picture("Then", "Kitchen/chevron").Size(30).Move(x, 14);
  row._inputIngredientImage = picture("Input", -136, 112);
  row._outputIngredientImage = picture("Output", 136, 112);
  row._fingerTap = TappingFinger(root, "Finger", 84).Move(-128, 20);
  row._tapTextHolder = caption(kBottomLeft, Term("Kitchen/Tap"));
  // This name lies exactly where the "Tap" caption does, so only one of the two can be shown at a
  // time.
  Node inputName = caption(kBottomLeft, "");
  row._ingredientNameHolderLeft = inputName;
  row._inputIngredientText = inputName;
  row._outputIngredientText = caption(kBottomRight, "");
}

void BuildIngredientsTip(Node root) {
  BuildTipDialog(root, Term("Kitchen/Tip_Ingredients_Title"), kit::Danger, [](Node body) {
    Node grid = body.Padding(32, 104, 32, 40).Grid("Rows", 2, {0, 160}, 10).Align(kTop);
    auto& list = grid.Add<LevelTipsIngredients>();
    // The rows are spawned by this template name into the grid that the component itself sits on.
    list._prefab = "Tips/ProcessRow";
    list._ingredientSlotHolder = grid;
  });
}

TipsPanel& BuildStarChallenges(Node root) {
  auto& panel = root.Add<TipsPanel>();
  // Fills the list up to the first challenge's index, so that the three banners pushed below land
  // at kStarChallengeTip and the two places after it.
  panel.tips.resize(TipsPanel::kStarChallengeTip);
  Ref<Object>* banners[] = {&panel.threeStarChallenge, &panel.sixStarChallenge, &panel.nineStarChallenge};
  // The number of stars also picks the field: 3 gives banner 0, 6 gives 1 and 9 gives 2.
  for (const auto& [stars, icon] : {std::pair{3, "star"}, {6, "star_amber"}, {9, "star_purple"}}) {
    Node banner = root.Child(Format("Challenge {}", stars)).Hidden();
    *banners[stars / 3 - 1] = banner;
    Node card = ToastCard(banner, "Toast", icon, Term(Format("Kitchen/Challenge_{}", stars)));
    Animate(card, AnimationClip()
                      .Lasting(kToastSeconds)
                      .At(kToastSeconds, {AddPanel(banner, PanelMotion::Fade), &UIController::Hide}));
    // The id is counted before the push, so it equals the index that the tip is about to get.
    panel.tips.push_back({.name = banner->name, .id = Count(panel.tips), .panel = banner});
  }
  // The tips may also end after the preparation is over, and then no challenge is shown.
  TipsManager::OnTipsEnd.Add(panel, [&panel] {
    if (GM::IsState(GM::GameState::LevelPreparing)) panel.ShowStarChallenge();
  });
  return panel;
}

// Missions.

TipsBlock& BuildMissionTip(Node parent, const char* rank, const char* star) {
  // The block exists only once the dialog is built, but its places are made while the body is
  // being filled. They are therefore gathered here and handed over at the end. Each is known by a
  // name: "Stars" for the progress, then "Reward 1" to "Reward 3".
  std::vector<TipsDatasOutput> places;
  TipsBlock& block =
      BuildTipDialog(parent.Child(Format("Mission {}", rank)), Term("Kitchen/Mission"), kit::Special, [&](Node body) {
        kit::Body(body, "Text", Term(Format("Kitchen/Mission_{}", rank)));
        Node progress = body.Row("Progress", kit::kGap);
        kit::Icon(progress, "Star", star, 120);
        const kit::BarParts bar = kit::Bar(progress, "Stars", kit::kYellow, 72);
        places.push_back({"Stars", kit::Outlined(bar.frame.Grow(), "Count", "", kit::kBodyText), bar.fill});

        kit::Caption(body, "Rewards Title", Term("Kitchen/Mission_Rewards"));
        Node rewards = body.Row("Rewards", kit::kGap);
        for (int i = 1; i <= 3; ++i) {
          Node tile = kit::Tile(rewards, Format("Reward {}", i)).Width(240);
          Node picture = tile.Picture("Picture").Size(140);
          places.push_back({tile->name, kit::Body(tile, "Amount"), picture});
        }
      });
  block.Components = std::move(places);
  return block;
}

}  // namespace

void DefineTipTemplates() {
  // Each tool gets two templates from one lesson: "Tips/Pot" can be shown again, while
  // "Tips/NewPot" carries an id and a limit of one. The lambda's reference is to the table's entry
  // and not to the loop's variable, so it stays valid after the loop.
  for (const Lesson& lesson : kToolLessons) {
    DefineTemplate(Format("Tips/{}", lesson.name), [&lesson](Node root) { BuildLesson(root, lesson); });
    DefineLessonShownOnce(Format("Tips/New{}", lesson.name), lesson);  // for the level that brings the tool
  }
  for (const Lesson& lesson : kWarmUpLessons) DefineLessonShownOnce(Format("Tips/{}", lesson.name), lesson);
  for (const Toast& toast : kToasts)
    DefineTemplate(Format("Tips/{}", toast.name), [&toast](Node root) { BuildToast(root, toast); });
  DefineTemplate("Tips/Ingredients", BuildIngredientsTip);
  DefineTemplate("Tips/ProcessRow", BuildProcessRow);
}

TipsPanel& BuildTips(Node parent, Bin& bin) {
  Node root = parent.Child("Tips").Layer(kTipsLayer);
  auto& tips = root.Add<TipsManager>();
  // The parent is only the safe area, so the shade reaches 400 beyond it on every side to cover
  // the screen's edges too.
  tips.overlay = root.Box("Overlay", kit::kShade.WithAlpha(0.1f)).Inset(-400).Hidden();
  tips.tipsPanelHolder = root.Child("Queue");
  // Relies on BuildBin having made the child "Can" and given it an animator through Motion.
  // Renaming that child would leave Find without a result here.
  tips.binPulsing = bin.object().Find("Can")->GetComponent<Animator>();

  // These names must match those registered in DefineTipTemplates letter by letter, as nothing
  // checks them while compiling.
  tips.foodCrate = "Tips/Crate";
  tips.choppingBoard = "Tips/Board";
  tips.sink = "Tips/Sink";
  tips.cookingPot = "Tips/Pot";
  tips.fryingPan = "Tips/Pan";
  tips.grill = "Tips/Grill";
  tips.oven = "Tips/Oven";
  tips.ingredientsTips = "Tips/Ingredients";
  tips.sendSelf = "Tips/SendSelf";
  tips.sendFull = "Tips/SendFull";
  tips.counterFull = "Tips/CounterFull";
  tips.sendRecipeFaster = "Tips/ServeFaster";
  tips.pressReady = "Tips/PressReady";
  tips.Solo.onPreparation = {"Tips/Solo"};
  tips.Party.onPreparation = {"Tips/Passing"};
  tips.Online.onPreparation = {"Tips/Passing", "Tips/Asking"};
  return BuildStarChallenges(root.Child("Challenges"));
}

void BuildMissionTips(Node parent) {
  Node root = parent.Child("Mission Tips");
  auto& missions = root.Add<MissionTipsManager>();
  missions._missionGold = BuildMissionTip(root, "Gold", "star");
  missions._missionAmber = BuildMissionTip(root, "Amber", "star_amber");
  // The rank is "Purple" here although the field says sapphire, because it forms the terms
  // "Kitchen/Mission_Purple" and the node's name.
  missions._missionSapphire = BuildMissionTip(root, "Purple", "star_purple");
}

}  // namespace potluck::scenes
