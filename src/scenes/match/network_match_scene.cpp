/*
 * Builds the match between several players: the local table, one remote table for each seat, the
 * line of chefs behind the counter, chat, connection notes and pause pages. The parts are joined
 * through the fields of the shared MatchScreen and of GameControllerNetwork. While the match runs,
 * ChefLine fits the line of chefs to the seats in use and to the width of the counter.
 */
#include <algorithm>

#include "kitchen/avatars/character_slot.h"
#include "kitchen/table/player_table.h"
#include "match/controllers/game_controller_network.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/match/match_scenes.h"
#include "scenes/match/match_screen.h"
#include "scenes/onboarding/ingame_guidance.h"
#include "scenes/results/results_pages.h"

namespace potluck::scenes {
namespace {

constexpr Vec2 kChefSize{300, 440};
constexpr float kChefSpacing = 340;
constexpr float kOverCounter = 110;   // of a chef's height: the name and the free slots
constexpr float kCounterMargin = 30;  // that a crowd keeps from either side of the counter

// The rows of chefs stand side by side. This closes the gaps of empty seats, and shrinks a crowd to fit the counter,
// which a wider screen makes longer.
class ChefLine : public Component {
 public:
  // Filled by BuildChefs, in the order of the seats.
  std::vector<Ref<CharacterSlot>> chefs;

 private:
  void Update() override {
    float width = 0;
    for (const CharacterSlot* chef : chefs) {
      // The holder follows the chef's root, so an empty seat takes no room in its row. activeSelf
      // reads the root's own switch, which hiding the holder does not alter, so the seat can come
      // back.
      chef->object().parent()->SetActive(chef->root->activeSelf());
      if (chef->root->activeSelf()) width += kChefSize.x;
    }
    const float counter = object().parent()->size().x - 2 * kCounterMargin;
    // On a counter 1080 wide, 1020 are usable: four chefs need 1200 and shrink to 0.85, three need
    // 900 and keep their size. The inner max avoids a division by zero when no chef is shown.
    const float scale = std::min(1.f, counter / std::max(width, 1.f));
    transform().localScale = {scale, scale};
  }
};

void BuildChefs(const MatchScreen& screen) {
  constexpr int kPerRow = 3;
  UI_container& ui = screen.ui;
  const Node line = screen.counter.Row("Chefs").Size(LevelController::kSeats * kChefSpacing, kChefSize.y);
  // The line starts 110 below the counter's edge, and its pivot is at 110 / 440 = 0.25 of its
  // height, which is the edge itself. Scaling therefore leaves the chefs standing at the counter
  // instead of lifting or sinking them.
  line.At(kBottom, {0, MatchScreen::kCounterEdge - kOverCounter}).Pivot({0.5f, kOverCounter / kChefSize.y});
  auto& chefs = line.Add<ChefLine>().chefs;

  ui.inGameCharacters.clear();
  for (int place = 0; place < LevelController::kSeats; ++place) {
    // Starts a new row at seat 0, 3 and so on, and the holder below goes into the latest one.
    if (place % kPerRow == 0) ui.characterParents.push_back(line.Row(Format("Row {}", place / kPerRow)));
    const Node holder = Node(*ui.characterParents.back()).Child("Holder").Size(kChefSize);
    const bool isLocal = place == 1;  // in the middle of three
    // The count is taken before this chef is added and leaves out the local one, so the seats are
    // named "Chef 1", "Me", "Chef 2", "Chef 3".
    CharacterSlot& chef =
        BuildChef(holder, isLocal ? "Me" : Format("Chef {}", Count(ui.inGameCharacters) + 1), isLocal);
    chefs.emplace_back(chef);
    if (isLocal) {
      ui.localPlayerCharacters = chef;
    } else {
      ui.inGameCharacters.emplace_back(chef);
    }
  }
}

// Both buttons are hidden and listed in `delayShow`, and the board gets them as the controls for
// chat.
void BuildChatButtons(const MatchScreen& screen, Node bar) {
  const auto button = [&](const char* name, kit::Tone tone, const char* term, Vec2 side) {
    const Node made = kit::PopIn(kit::Button(bar, name, tone, Term(term)).Size(300, kit::kTouchSize).At(side)).Hidden();
    screen.ui.delayShow.push_back(made);
    return made;
  };
  screen.board.chatRequestButton = button("Ask", kit::Secondary, "Game/Ask", kLeft);
  screen.board.chatEmojiButton = button("Chat", kit::Special, "Game/Chat", kRight);
}

void BuildConnectionNotes(const MatchScreen& screen, GameControllerNetwork& controller) {
  const Node ping = screen.topBar.Row("Ping", 6).Size(200, 48).At(kBottomRight, {-14, -24}).Alpha(0.8f);
  kit::Icon(ping, "Icon", "globe", 40);
  ping.Label("Milliseconds", "", kit::kSmallText).OneLine();  // the round trip, which the controller writes
  ping.Label("Unit", Term("Game/Milliseconds"), kit::kSmallText).OneLine();
  // The controller gets the whole row, icon and unit included, so it can show or hide them
  // together.
  controller.pingNumberContainer = ping;

  // Lies in `effects`, over the kitchen, and stays hidden until it is activated through `afkBar`.
  const Node warning = kit::Pill(screen.effects, "Afk", kit::kRed).Width(1000).CenterAt(kCenter, {0, 200});
  controller.afkText = kit::Outlined(warning, "Label", Term("Game/Afk_Warning"), kit::kBodyText).OneLine().Grow();
  controller.afkBar = kit::Pulse(warning).Hidden();
  controller.afkEnabled = true;
}

}  // namespace

void BuildNetworkMatchScene(Node root) {
  const MatchScreen screen(root);
  auto& controller = root.Child("Controller").Add<GameControllerNetwork>();

  const Node view = MatchScreen::TableView(screen.table);
  // Makes the local table the board's `localTable`, which BuildMatchDisplay needs further down.
  // The returned bar is where the chat buttons go.
  const Node bar = FurnishKitchen(screen, BuildLocalTable(view));
  // Each remote table is stored under its seat number and shares the square of the local table.
  for (int seat = 0; seat < LevelController::kSeats; ++seat)
    screen.board.playerTables[seat] = BuildRemoteTable(view, seat);
  BuildChefs(screen);
  BuildChat(screen.guidance);
  BuildChatButtons(screen, bar);

  // The controller keeps the warm-up hint, which is still hidden at this point.
  controller.readyBar = BuildMatchDisplay(screen, controller);
  BuildConnectionNotes(screen, controller);
  BuildOptions(screen, controller, Term("Game/Leave_Match_Title"));
  BuildPausePages(screen, controller);
  BuildResults(screen);
  BuildIngameGuidance(screen);
}

}  // namespace potluck::scenes
