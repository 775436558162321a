#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "hosts/native/disk.h"
#include "hosts/sim/sight.h"
#include "scenes/kit/pages.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// A page with every piece of the style kit, and a dialog over it.
void BuildSampler(Node root) {
  auto sheet = kit::Sheet(root, "Sampler", "Style kit");
  auto dialog = kit::Dialog(root, "Leave", "Leave kitchen?");
  sheet.page.openOnStart = true;

  kit::Awning(sheet.panel).At(kTop);
  kit::Badge(kit::Tabs(sheet.body, "Tabs", {{"First", "Career"}, {"Second", "Levels"}, {"Third", "Tools"}})[1].button);
  Node card = kit::Card(sheet.body, "Card");
  kit::Heading(card, "Heading", "Dinner for six");
  kit::Body(card, "Body", "Fetch, chop, cook and pass before the clock runs out. Worth <sprite=0> 45.");
  kit::Bar(card, "Bar").fill.Get<Image>().fillAmount = Random::Value();
  Node tiles = card.Row("Tiles", kit::kGap);
  for (const char* icon : {"coin", "gem", "star", "trophy"}) {
    Node tile = kit::Tile(tiles, icon).Grow();
    kit::Icon(tile, "Icon", icon);
    kit::Caption(tile, "Name", icon);
  }
  Node controls = sheet.body.Row("Controls", kit::kGap);
  kit::Counter(controls, "Coins", "coin").frame.Width(260);
  kit::Switch(controls, "Switch");
  kit::Field(controls, "Name", "Your name").Grow();
  kit::Button(sheet.body, "Party", kit::Primary, "Party").OnClick(dialog.page, &UI_PageBase::OpenPage);
  Node modes = sheet.body.Row("Modes", kit::kGap);
  kit::Button(modes, "Solo", kit::Secondary, "Solo");
  kit::WithIcon(kit::Button(modes, "Online", kit::Special, "Online"), "globe");

  kit::Body(dialog.body, "Question", "Your friends will have to cook without you.");
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "Stay", kit::Quiet, "Stay").OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Button(buttons, "Quit", kit::Danger, "Leave").OnClick([] { App::Quit(); });
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

sim::Simulation::Options Sampler(uint64_t seed) {
  return {.seed = seed, .boot = [] {
            Scenes::Define(0, "Scene", BuildSampler);
            Scenes::Load(0);
          }};
}

struct Simulator : GameTest {
  Simulator() : GameTest(Sampler(1)) {}
};

TEST_F(Simulator, ActsAsAPlayerDoes) {
  EXPECT_TRUE(Play(R"(
    phone ann
    tap Name
    type "Ann # 1"  # a comment
    phone bob 1536x2048
    tap Controls/Name
    type-from ann Name/Label
    expect Name/Label "Ann # 1"
    phone ann
    tap "Party"
    until Leave/Stay
    wait 1
    tap Stay
    until-no Stay 1
    expect-no-errors
  )"));
}

TEST_F(Simulator, SaysWhyALineFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"see", "no phone has been started"},
      {"phone ../ann", "usage: phone NAME"},
      {"phone ann \n dance", ":2: dance: there is no command"},
      {"wait soon", "usage: wait SECONDS"},
      {"tap Nowhere", "is not on the screen"},
      {"tap Solo", "wired to nothing"},
      {"expect Leave", "not on the screen"},  // a closed dialog, whose object stays active
      {"until Leave 1", "not on the screen after 1 s"},
      {"tap Party \n expect-no Leave", "it is on the screen"},
      {"tap Party \n tap Party", "is covered by Scene/Leave/Panel/Shade"},
      {"tap Quit \n back", "ann is not running"},
  };
  for (const auto& [commands, reason] : cases) {
    EXPECT_THAT(script.RunText(commands, "test").value_or("no failure"), testing::HasSubstr(reason));
  }
}

// Each name of an object that stands on the screen is a target just when `see` lists it or something within it.
testing::AssertionResult TargetsAgreeWithSee() {
  std::vector<std::string> seen;  // "/Scene/Leave/Panel/", as `see` prints a path
  for (const std::string& line : Split(sim::DescribeScreen(), '\n'))
    seen.push_back("/" + Split(line, ' ').front() + "/");
  std::set<std::string> names;
  for (const VisibleObject& each : ListVisible()) names.insert(each.object->name);
  for (const std::string& name : names) {
    if (name.empty() || HasText(name, " ")) continue;
    const bool target = !sim::FindTarget(name).empty();
    if (target != std::ranges::any_of(seen, [&](const std::string& path) { return HasText(path, "/" + name + "/"); })) {
      return testing::AssertionFailure() << name << (target ? " is a target but not seen" : " is seen but no target");
    }
  }
  return testing::AssertionSuccess();
}

TEST_F(Simulator, TargetsAreWhatSeeLists) {
  ASSERT_TRUE(Play("phone ann \n wait 1"));
  EXPECT_TRUE(TargetsAgreeWithSee());
  ASSERT_TRUE(Play("tap Party \n until Leave/Stay \n wait 1"));
  EXPECT_TRUE(TargetsAgreeWithSee());
  ASSERT_TRUE(Play("tap Stay \n until-no Leave 2 \n expect Sampler"));
  EXPECT_TRUE(TargetsAgreeWithSee());
}

// A list of prizes with many names alike: a hidden row, plain rows, and in front of them rows built from a template,
// whose name "Prizes/Row" has a slash of its own; in each a card with a name and a button to collect.
void BuildPrizes(Node root) {
  auto sheet = kit::Sheet(root, "Shelf", "Prizes");
  sheet.page.openOnStart = true;
  Node list = sheet.body.Column("List", kit::kGap);
  const auto card = [](Node row, std::string name) {
    Node card = kit::Card(row, "Card").AsRow(kit::kGap);
    kit::Caption(card, "Name", name);
    kit::Button(card, "Collect", kit::Primary, "Collect").OnClick([row] { row->SetActive(false); });
  };
  list.Row("Row")->SetActive(false);
  card(list.Row("Row"), "Plain");
  card(list.Row("Row"), "Plain");
  const Template prize = DefineTemplate("Prizes/Row", [card](Object& row) { card(Node(row).AsColumn(), "Prize"); });
  for (int i = 0; i < 3; ++i) Instantiate(prize, list.get());
}

struct SimulatorOnPrizes : GameTest {
  SimulatorOnPrizes()
      : GameTest({.boot = [] {
          Scenes::Define(0, "Scene", BuildPrizes);
          Scenes::Load(0);
        }}) {}
};

// Each path that `see` prints is a target, found as the object it names; a tap on it presses that very object.
TEST_F(SimulatorOnPrizes, EveryPathThatSeePrintsIsWhatItNames) {
  ASSERT_TRUE(Play("phone ann \n wait 1"));
  EXPECT_TRUE(TargetsAgreeWithSee());
  for (const std::string& path : {"Prizes/Row/Card/Collect", "List/Row/Card/Collect", "Prizes/Row", "Row/Card/Name"}) {
    EXPECT_FALSE(sim::FindTarget(path).empty()) << path;
  }
  for (const std::string& line : Split(sim::DescribeScreen(), '\n')) {
    const std::string path = Split(line, ' ').front();
    if (path.empty()) continue;
    const std::vector<VisibleObject> matches = sim::FindTarget(path);
    ASSERT_FALSE(matches.empty()) << path << " is seen but no target";
    EXPECT_EQ(matches.front().path, path);
    if (!HasText(line, " tappable")) continue;
    const auto place = sim::PlaceOf(path);
    const Object* hit = place ? ObjectAt(*place) : nullptr;
    EXPECT_TRUE(hit && hit->path().starts_with(path)) << path << " is pressed at " << (hit ? hit->path() : "nothing");
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Play("tap List/Prizes/Row/Card/Collect"));
  EXPECT_TRUE(
      Play("expect-no Prizes/Row/Card/Name \n expect List/Row/Card/Name \"Plain\" \n tap List/Row/Card/Collect"));
  EXPECT_TRUE(Play("expect List/Row/Card/Name \n tap Row/Collect \n expect-no Row/Card/Name"));
}

// The game's own pages: at home, the notices that were never opened are not on the screen.
struct SimulatorAtHome : GameTest {};

TEST_F(SimulatorAtHome, ClosedPagesAreNotOnTheScreen) {
  ASSERT_TRUE(Play("phone ann \n include tests/journeys/steps/seasoned_player.sim \n until Home/Party"));
  EXPECT_TRUE(Play("expect Home \n expect-no PatchUpdate \n expect-no EventNews \n expect-no LeaveKitchen"));
  EXPECT_TRUE(TargetsAgreeWithSee());
}

// A page with a large picture over a card and its button, for the look's check of the room a screen gives: the
// picture at its design size, or grown into what the screen spares; the button clear of its card's edge, or on it.
struct Stage {
  bool grows;
  float padding;
};

void BuildStage(Node root, Stage stage) {
  constexpr float kPictureHeight = 900;
  auto sheet = kit::Sheet(root, "Stage", "Stage");
  sheet.page.openOnStart = true;
  Node room =
      stage.grows ? kit::Roomy(sheet.body, "Room", kPictureHeight, 3) : sheet.body.Child("Room").Height(kPictureHeight);
  kit::Icon(room, "Chef", "trophy", kPictureHeight / 2);
  Node card = kit::Card(sheet.body, "Card").Padding(stage.padding);
  kit::Button(card, "Go", kit::Primary, "Go").OnClick([] {});
}

TEST(SimulatorLook, SeesTheRoomThatAPageLeavesBareAndAButtonOnItsCardsEdge) {
  constexpr float kClear = 32, kOnTheEdge = kit::kOutline;
  const struct {
    const char* screen;
    Stage stage;
    const char* fault;  // none when tidy
  } cases[] = {
      {"1080x2520", {.grows = false, .padding = kClear}, "of the screen, beside Scene/Stage/Panel/Safe/Body/Room/Chef"},
      {"1080x1920", {.grows = false, .padding = kClear}, nullptr},  // the design's shape leaves a quarter
      {"1440x1920", {.grows = false, .padding = kClear}, nullptr},
      {"1080x2520", {.grows = true, .padding = kClear}, nullptr},
      {"1080x2520", {.grows = true, .padding = kOnTheEdge}, "touches the edge of its card Card"},
  };
  for (const auto& [screen, stage, fault] : cases) {
    sim::Simulation simulation({.boot = [stage] {
      Scenes::Define(0, "Scene", [stage](Node root) { BuildStage(root, stage); });
      Scenes::Load(0);
    }});
    sim::Script script(simulation, nullptr);
    const auto failure = script.RunText(Format("phone ann {} \n wait 1 \n expect-tidy", screen), "test");
    if (fault) {
      EXPECT_THAT(failure.value_or("tidy"), testing::HasSubstr(fault)) << screen << " grows " << stage.grows;
    } else {
      EXPECT_EQ(failure, std::nullopt) << screen << " grows " << stage.grows;
    }
  }
}

// A shelf of three tiles, one of them with a long name, and a row of two buttons under it.
void BuildShelf(Node root, float longNameShrinksTo) {
  auto sheet = kit::Sheet(root, "Shelf", "Shelf");
  sheet.page.openOnStart = true;
  Node shelf = sheet.body.Grid("Tiles", 3, {310, 300}, kit::kGap).HugHeight();
  for (const auto& [name, shown] : {std::pair{"Tea", "Tea"}, {"Tonic", "Overtime tonic"}, {"Oil", "Oil"}}) {
    Node card = kit::Card(shelf.Child(name).AsColumn(), "Card").Padding(20);
    Node label = kit::Body(card, "Name", shown).OneLine();
    if (name == std::string_view("Tonic")) label.Get<Text>().minScale = longNameShrinksTo;
  }
  Node buttons = sheet.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "Back", kit::Quiet, "Back").OnClick([] {});
  kit::Button(buttons, "Buy", kit::Primary, "Buy it now, today").OnClick([] {});
}

float DrawnSize(std::string_view target) {
  const std::vector<VisibleObject> found = sim::FindTarget(target);
  return found.empty() ? 0 : found.front().fontSize;
}

TEST(SimulatorLook, LabelsOfOneRowAreDrawnAtOneSizeAndOneThatIsNotIsSeen) {
  for (const float shrink : {0.5f, 0.4f}) {  // as its neighbours may, or further on its own
    sim::Simulation simulation({.boot = [shrink] {
      Scenes::Define(0, "Scene", [shrink](Node root) { BuildShelf(root, shrink); });
      Scenes::Load(0);
    }});
    sim::Script script(simulation, nullptr);
    const auto failure = script.RunText("phone ann \n wait 1 \n expect-tidy", "test");
    if (shrink == 0.5f) {
      EXPECT_THAT(failure.value_or("tidy"), testing::Not(testing::HasSubstr("is drawn at")));
      const float longName = DrawnSize("Tonic/Card/Name");
      EXPECT_LT(longName, kit::kBodyText) << "the long name has shrunk";
      EXPECT_EQ(DrawnSize("Tea/Card/Name"), longName);
      EXPECT_EQ(DrawnSize("Oil/Card/Name"), longName);
      EXPECT_EQ(DrawnSize("Back/Face/Label"), DrawnSize("Buy/Face/Label"));
    } else {
      EXPECT_THAT(failure.value_or("tidy"), testing::HasSubstr("\"Overtime tonic\": is drawn at"));
      EXPECT_THAT(failure.value_or("tidy"),
                  testing::HasSubstr("smaller than its like Scene/Shelf/Panel/Safe/Body/Tiles/"));
    }
  }
}

// On a screen wider than a tablet's, a page's rows stand in the middle at a tablet's width; on a phone or a tablet they
// span it but for its margins.
TEST(SimulatorLook, APageStandsInTheMiddleOfAWideScreenAtATabletsWidth) {
  const struct {
    const char* screen;
    float width, left;  // of the row of buttons
  } cases[] = {
      {"1080x1920", 1080 - 2 * kit::kMargin, kit::kMargin},
      {"1440x1920", 1440 - 2 * kit::kMargin, kit::kMargin},
      {"1920x1080", kit::kWidestPage - 2 * kit::kMargin, (1920.f / 1080 * 1920 - kit::kWidestPage) / 2 + kit::kMargin},
  };
  for (const auto& [screen, width, left] : cases) {
    sim::Simulation simulation({.boot = [] {
      Scenes::Define(0, "Scene", [](Node root) { BuildShelf(root, 0.5f); });
      Scenes::Load(0);
    }});
    sim::Script script(simulation, nullptr);
    ASSERT_EQ(script.RunText(Format("phone ann {} \n wait 1", screen), "test"), std::nullopt);
    const std::vector<VisibleObject> row = sim::FindTarget("Shelf/Panel/Safe/Body/Buttons");
    ASSERT_FALSE(row.empty()) << screen;
    EXPECT_NEAR(row.front().whole.width(), width, 1) << screen;
    EXPECT_NEAR(row.front().whole.min.x, left, 1) << screen;
    const std::vector<VisibleObject> back = sim::FindTarget("Shelf/Panel/Safe/Header/Back");
    ASSERT_FALSE(back.empty()) << screen;
    EXPECT_NEAR(back.front().whole.min.x, left, 1) << screen << ": the Back button over the page's left edge";
  }
}

// A clipped window so far in from the screen's right edge, and in it a label whose box comes so far into the window
// from its right edge, its line drawn at the middle of the box or at its start.
struct Peek {
  float windowIn, boxIn;
  Vec2 alignment;
};

void BuildPeek(Node root, Peek peek) {
  constexpr float kWindow = 120;
  Node window = root.Child("Window").Size(kWindow, 400).At(kRight, {-peek.windowIn, 0}).Clipped();
  Node hint = window.Label("Hint", "Toca", 48).Size(380, 64).At(kLeft, {kWindow - peek.boxIn, 0});
  hint.Get<Text>().alignment = peek.alignment;
}

// What a clipped window shows of a text is its lines: a box whose lines lie beyond the screen shows nothing, but lines
// that the window or the screen's edge cuts are cut off.
TEST(SimulatorLook, ATextIsCutOffWhereItsLinesAreNotWhereItsBoxIs) {
  const struct {
    Peek peek;
    bool cut;
  } cases[] = {
      {{.windowIn = 0, .boxIn = 3, .alignment = kCenter}, false},
      {{.windowIn = 0, .boxIn = 40, .alignment = kLeft}, true},
      {{.windowIn = 200, .boxIn = 3, .alignment = kCenter}, true},
  };
  for (const auto& [peek, cut] : cases) {
    sim::Simulation simulation({.boot = [peek] {
      Scenes::Define(0, "Scene", [peek](Node root) { BuildPeek(root, peek); });
      Scenes::Load(0);
    }});
    sim::Script script(simulation, nullptr);
    const auto failure = script.RunText("phone ann \n wait 1 \n expect-tidy", "test");
    const std::string seen = Format("a window {} in, a box {} into it", peek.windowIn, peek.boxIn);
    const auto isCut = testing::HasSubstr("\"Toca\": is cut off");
    if (cut) {
      EXPECT_THAT(failure.value_or("tidy"), isCut) << seen;
    } else {
      EXPECT_THAT(failure.value_or("tidy"), testing::Not(isCut)) << seen;  // the bare screen is all it finds
    }
  }
}

TEST(SimulatorSeeds, OneSeedGivesOneRunToThePixel) {
  const auto pictureOf = [](uint64_t seed) {
    const std::string file = testing::TempDir() + Format("potluck_seed_{}.png", getpid());
    sim::Simulation simulation(Sampler(seed));
    sim::Script script(simulation, nullptr);
    EXPECT_EQ(
        script.RunText("phone ann 270x480 \n monkey 1 \n wait 1 \n phone ann \n wait 0.1 \n shot " + file, "test"),
        std::nullopt);
    const std::optional<std::string> picture = ReadWholeFile(file);
    std::remove(file.c_str());
    return picture;
  };
  EXPECT_TRUE(pictureOf(5) == pictureOf(5));
  EXPECT_FALSE(pictureOf(5) == pictureOf(6));
}

}  // namespace
}  // namespace potluck
