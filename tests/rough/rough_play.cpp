// Rough play: seeded runs of one to six phones under random input, with slow and cut links, killed phones, failing
// backend calls and a restarted server. After each run every phone must find its way home by the back key and the ways
// out of the page on top, and find nothing left over there; nobody may be put out of a kitchen who neither idled nor
// lost the link; the tables of a running match must agree on every phone, no balance may be negative, no saved
// progress may be lost, and once every phone has started again each account holds the coins, gems and items that its
// phone showed and owed, and what it held at the start with every write that its phone put into the outbox, each
// applied once.
//   rough_play --seeds 1-8 --minutes 20
// Each fault is printed with the seed that repeats it, and each failed seed with the command that plays it again; the
// status is 1 if there was any.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <ranges>
#include <set>

#include "economy/currencies/hard_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/coupon.h"
#include "economy/items/item_ids.h"
#include "economy/items/upgrade_component.h"
#include "engine/core/screen.h"
#include "foundation/data/obj_data.h"
#include "foundation/pages/ui_page_base.h"
#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"
#include "hosts/sim/script.h"
#include "hosts/sim/sight.h"
#include "kitchen/objects/object_base_class.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "online/backend/error.h"
#include "online/backend/functions.h"
#include "online/backend/operations.h"
#include "online/backend/wire.h"
#include "scenes/game.h"
#include "screens/results/match_stars.h"
#include "server/backend/backend_controls.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck::rough {
namespace {

namespace fs = std::filesystem;
using State = GM::GameState;
using NM = PhotonNetworkManager;

// Backend calls that may fail at any time. Logging in is among them; creating an account is not, as a phone that
// never had one has nothing to lose.
constexpr std::string_view kFallible[] = {
    "GetUserData",
    "UpdateUserData",
    "GetTitleData",
    "GetInventory",
    "GetAccountInfo",
    "GetCatalog",
    "GetTime",
    "ConsumeItem",
    "PurchaseItem",
    "GetLeaderboard",
    "GrantItems",
    "AddVirtualCurrency",
    "UpdateStatistic",
    "CheckIn",
    "GetMultiplayerToken",
    "SubtractVirtualCurrency",
    "LoginWithDevice",
};

// A phone goes home as a player who wants out would: by the back key, and where that changes nothing, by a close,
// leave, OK or continue button of the page on top; a running match is played out. Eighty such steps are allowed.
constexpr int kRoundsToGoHome = 80;
// The buttons' names, in any case; "Resume" is the Continue of "Welcome back!".
constexpr std::string_view kWaysOut[] = {"ok", "close", "leave", "continue", "resume"};
constexpr double kLongestMatch = 900;
constexpr int kLogShown = 40;

constexpr double kLookEvery = 0.25;  // seconds between two looks at every screen
// A phone may be put out of a kitchen after this long untouched with the room on its screen (the game allows 25 s in a
// lobby and 40 s in a match), or this long after its link was cut.
constexpr double kIdleLimit = 20;
constexpr double kAfterIdle = 10;  // seconds that putting an idle player out may take to show
constexpr double kAfterCut = 60;
constexpr double kAtHomeWatch = 30;  // seconds that the phones stand at home at the end, untouched
// The odds, at each stir, that a party met in its lobby plays a match, and that a party in a match stays to its end.
constexpr float kPlayAMatch = 0.4f;
constexpr float kStayInMatch = 0.6f;
constexpr float kMeet = 0.4f;    // and that the seasoned players meet in a party room, when no party stays
constexpr int kStepsToMeet = 6;  // back keys that each may take on its way home to meet

// Pages that only a room has, and the scenes of a match.
constexpr std::string_view kMatchScenes[] = {"NetworkMatch/", "SoloMatch/", "Tutorial/"};
constexpr std::string_view kRoomPages[] = {
    "RoomBar",          "RoomLobby",    "LevelSelect",  "ChosenLevel", "MatchLoading",   "LobbyLoading",
    "ReturningLoading", "Boosters",     "ReadyUp",      "TapPlay",     "OwnPause",       "OtherPause",
    "OtherAborted",     "Disconnected", "LeaveKitchen", "New_Host",    "Kitchen_Closed",
};
constexpr std::string_view kTakenOut = "Taken_Out";  // "Out of the kitchen"
constexpr std::string_view kSystemAlert = "SystemAlert";

// ---- What the run saw ----

// The pages that a screen draws, back to front: for each thing drawn, the page that it belongs to, or the layer of the
// scene that it lies in.
using Pages = std::vector<std::string>;

// One look at a phone.
struct Look {
  double time = 0;
  Pages pages;
  double untouched = 0;  // seconds since its finger last touched
  bool cut = false;      // its link
  bool room = false;     // in a room, though a page such as the market may cover the room's own
  std::string match;     // while the score board of a party or online match is open: the room and the match
  std::string board;     // and what the board counts: points, stars, dishes served and cooks
};

// A step on a phone's way home, with the screen before and after it.
struct Step {
  double time = 0;
  std::string action;
  Pages before, after;
};

struct Walk {
  std::string phone;
  std::vector<Step> steps;
  bool home = false;
  double end = 0;
  std::string screen, log;  // when it did not find home
};

// What the checks read: the run's looks at every phone, its restarts of the server, and each phone's way home.
struct Record {
  std::map<std::string, std::vector<Look>> looks;
  std::vector<double> serverRestarts;
  std::vector<Walk> walks;
  std::map<std::string, std::string> sharing;  // each phone that plays another's account, and that phone, both ways
};

std::string LastName(std::string_view path) { return Split(path, '/').back(); }
bool Has(const Pages& pages, std::string_view page) { return Contains(pages, std::string(page)); }
bool ShowsPage(const Pages& pages, std::string_view name) {
  return std::ranges::any_of(pages, [&](const std::string& page) { return LastName(page) == name; });
}

bool IsHomePage(std::string_view page) { return page.ends_with("/HomeLayer/Home"); }
bool IsHomeScreen(std::string_view page) { return IsHomePage(page) || page.ends_with("/TopBarLayer"); }
bool ShowsHome(const Pages& pages) { return std::ranges::any_of(pages, IsHomePage); }
bool IsOfARoom(std::string_view page) {
  return std::ranges::any_of(kMatchScenes, [&](std::string_view scene) { return page.starts_with(scene); }) ||
         (page.starts_with("Main/") && Contains(kRoomPages, std::string_view(LastName(page))));
}

const Object* PageOf(const Object& object) {
  const Object* page = &object;
  while (page && !page->GetComponent<UI_PageBase>()) page = page->parent();
  return page;
}

// The page of the frontmost thing drawn that belongs to a page.
const Object* TopPage() {
  const std::vector<VisibleObject> inSight = sim::InSight();
  for (const VisibleObject& each : inSight | std::views::reverse) {
    if (const Object* page = each.hasContent() ? PageOf(*each.object) : nullptr) return page;
  }
  return nullptr;
}

// The system alert in front of everything, if one is.
const Object* TopAlert() {
  const std::vector<VisibleObject> inSight = sim::InSight();
  const auto front = std::ranges::find_if(inSight | std::views::reverse, &VisibleObject::hasContent);
  if (front == (inSight | std::views::reverse).end()) return nullptr;
  for (const Object* above = front->object.get(); above; above = above->parent()) {
    if (above->name == kSystemAlert) return above;
  }
  return nullptr;
}

Pages PagesOnScreen() {
  Pages pages;
  for (const VisibleObject& each : sim::InSight()) {
    if (!each.hasContent()) continue;
    const Object* page = PageOf(*each.object);
    std::vector<std::string> layer = Split(each.path, '/');
    layer.resize(std::min<size_t>(layer.size(), 3));
    std::string path = page ? page->path() : Join(layer, "/");
    std::erase(pages, path);
    pages.push_back(std::move(path));
  }
  return pages;
}

// ---- The checks, over the record ----

using Faults = std::vector<std::string>;

// Each phone found its way home.
void CheckWaysHome(const Record& record, Faults& faults) {
  for (const Walk& walk : record.walks) {
    if (walk.home) continue;
    std::vector<std::string> steps;
    for (const Step& step : walk.steps | std::views::reverse | std::views::take(kLogShown / 4))
      steps.insert(steps.begin(), step.action);
    faults.push_back(
        Format("{} is stuck: the back key and the ways out of its top page do not lead it home\n{}  its log ends:\n{}  "
               "the last steps:\n    {}",
               walk.phone, walk.screen, walk.log, Join(steps, "\n    ")));
  }
}

// When a step on the way home brings the home screen back, what was open before it has closed, and nothing of a room
// comes with it; once home, untouched, no page comes up over it. The first such fault of a walk.
std::optional<std::string> LeftoverOf(const Walk& walk, const std::vector<Look>& looks) {
  const auto stray = [](const std::string& page) {
    return IsOfARoom(page) || (page.starts_with("Main/") && !IsHomeScreen(page) && LastName(page) != kTakenOut);
  };
  for (const Step& step : walk.steps) {
    if (!ShowsHome(step.after)) continue;
    for (const std::string& page : step.after | std::views::filter(stray)) {
      if (IsOfARoom(page) || (Has(step.before, page) && !ShowsHome(step.before))) {
        return Format("{}: {} is still on the screen at home after `{}` ({:.1f} s); before it: {}", walk.phone, page,
                      step.action, step.time, Join(step.before, ", "));
      }
    }
  }
  if (!walk.home) return std::nullopt;
  for (const Look& look : looks) {
    if (look.time <= walk.end) continue;
    for (const std::string& page : look.pages | std::views::filter(stray)) {
      return Format("{}: {} came up at home, untouched, {:.1f} s after it got there", walk.phone, page,
                    look.time - walk.end);
    }
  }
  return std::nullopt;
}

void CheckLeftovers(const Record& record, Faults& faults) {
  for (const Walk& walk : record.walks) {
    const auto looks = record.looks.find(walk.phone);
    if (auto fault = LeftoverOf(walk, looks == record.looks.end() ? std::vector<Look>() : looks->second)) {
      faults.push_back(*std::move(fault));
    }
  }
}

// What the game draws over "Out of the kitchen", when it shows: only the other notices of where the player is may be
// there, beside the phone's own dialogs and alerts, and nothing that the menus or a match open meanwhile.
std::optional<std::string> OverTakenOut(const Pages& pages) {
  const auto notice = std::ranges::find(pages, kTakenOut, [](const std::string& page) { return LastName(page); });
  if (notice == pages.end()) return std::nullopt;
  const auto covers = [](const std::string& page) {
    const bool game = page.starts_with("Main/") || std::ranges::any_of(kMatchScenes, [&](std::string_view scene) {
                        return page.starts_with(scene);
                      });
    return game && !page.starts_with("Main/NoticeLayer/");
  };
  const auto over = std::ranges::find_if(std::next(notice), pages.end(), covers);
  return over == pages.end() ? std::nullopt : std::optional(*over);
}

// Whether the other phone on this one's account started, or was in a room, in the ten seconds before: a room seats an
// account once, and the newer phone takes the seat, as a start does that rejoins the room that the account was in.
bool SeatTakenBySharer(const Record& record, const std::string& phone, double time) {
  const auto sharer = record.sharing.find(phone);
  if (sharer == record.sharing.end() || !record.looks.contains(sharer->second)) return false;
  double last = -1e9;
  for (const Look& look : record.looks.at(sharer->second)) {
    if (look.time > time) break;
    const bool started = look.time - last > 2 * kLookEvery;
    last = look.time;
    if (look.time > time - kAfterIdle && (started || look.room || std::ranges::any_of(look.pages, IsOfARoom)))
      return true;
  }
  return false;
}

// "Out of the kitchen" comes only to a phone that was left untouched in a room, or whose link was cut, or whose seat
// the other phone on its account took, and over what else is open.
void CheckTakenOut(const Record& record, Faults& faults) {
  for (const auto& [phone, looks] : record.looks) {
    double idleAt = -1e9, cutAt = -1e9, lastLook = 0;
    std::optional<double> inRoomSince;
    bool shown = false;
    for (const Look& look : looks) {
      const bool inRoom = look.room || std::ranges::any_of(look.pages, IsOfARoom);
      if (!inRoom) inRoomSince.reset();
      if (inRoom && !inRoomSince) inRoomSince = look.time;
      if (inRoomSince && std::min(look.untouched, look.time - *inRoomSince) >= kIdleLimit) idleAt = look.time;
      if (look.cut) cutAt = look.time;
      for (const double restart : record.serverRestarts) {
        if (restart <= look.time) cutAt = std::max(cutAt, restart);
      }
      const bool now = ShowsPage(look.pages, kTakenOut);
      if (const auto over = OverTakenOut(look.pages)) {
        faults.push_back(Format("{}: {} covers \"Out of the kitchen\" at {:.1f} s; on the screen: {}", phone, *over,
                                look.time, Join(look.pages, ", ")));
        break;
      }
      if (look.time - lastLook > 2 * kLookEvery) shown = false;  // the phone was stopped in between
      lastLook = look.time;
      if (now && !shown && look.time - idleAt > kAfterIdle && look.time - cutAt > kAfterCut &&
          !SeatTakenBySharer(record, phone, look.time)) {
        faults.push_back(
            Format("{}: \"Out of the kitchen\" came up at {:.1f} s, although it was neither idle in a room nor cut "
                   "off; on the screen: {}",
                   phone, look.time, Join(look.pages, ", ")));
        break;
      }
      shown = now;
    }
  }
}

// One match ends on one score board: every phone whose board opened on it shows the same figures there.
void CheckBoards(const Record& record, Faults& faults) {
  std::map<std::string, std::map<std::string, std::string>> boards;  // by match, then by phone: the first it showed
  for (const auto& [phone, looks] : record.looks) {
    for (const Look& look : looks) {
      if (!look.match.empty()) boards[look.match].try_emplace(phone, look.board);
    }
  }
  for (const auto& [match, shown] : boards) {
    const auto differs = [&](const auto& each) { return each.second != shown.begin()->second; };
    if (std::ranges::none_of(shown, differs)) continue;
    std::string report = Format("the score boards of {} differ:", match);
    for (const auto& [phone, board] : shown) report += Format("\n    {}: {}", phone, board);
    faults.push_back(std::move(report));
  }
}

using Check = void (*)(const Record&, Faults&);
constexpr Check kChecks[] = {CheckWaysHome, CheckLeftovers, CheckTakenOut, CheckBoards};

std::string DescribeSlot(const SlotUI& slot) {
  std::string text;
  for (const ObjectType type : {ObjectType::Tool, ObjectType::Ingredient, ObjectType::Recipe}) {
    if (const ObjectBaseClass* thing = slot.Find(type); thing && thing->data)
      text += Format("{}:{} ", int(type), thing->data->id);
  }
  return text.empty() ? "-" : text;
}

// Every seat's table, as this phone sees it.
std::string DescribeKitchen() {
  if (!LevelController::instance) return "";
  std::string kitchen;
  for (const PhotonCustomPlayer* player : LevelController::instance->players()) {
    const PlayerTable* table = LevelController::instance->GetTable(player->thisPlayerID);
    if (!table) continue;
    kitchen += Format("{}[", player->thisPlayerID);
    for (const Ref<SlotUI>& slot : table->slots) kitchen += slot ? DescribeSlot(*slot) + "," : "?,";
    kitchen += "] ";
  }
  return kitchen;
}

// The match whose score board this phone shows, by its room and the moment of its warm-up, and what the board counts;
// nothing while none is open, or in a match that only this phone plays.
std::pair<std::string, std::string> DescribeBoard() {
  const LevelController* board = LevelController::instance;
  const UI_container* ui = board ? board->ui.get() : nullptr;
  if (!ui || !ui->endGamePage || !ui->endGamePage->isOpened || !(NM::isParty() || NM::isOnline())) return {};
  const int stars = static_cast<int>(std::ranges::count_if(
      ThresholdsOf(board->currentLevel), [&](int threshold) { return board->currentScore >= threshold; }));
  return {Format("room {} warmed up at {:.2f}", NM::instance->RoomName(),
                 NM::GetPropertyDouble(MatchKeys::kPrepTime, MatchKeys::kNoTime)),
          Format("{} points, {} stars, {} served, {} cooks", board->currentScore, stars, Count(board->doneRecipeList),
                 LobbyHeadCount())};
}

// What an account has earned and must keep: numbers that only grow, and steps done once.
std::map<std::string, double> Progress(const Json& account) {
  std::map<std::string, double> progress;
  const Json* player = account.Find("userData") ? account["userData"].Find("Player") : nullptr;
  if (!player || !player->IsObject()) return progress;
  for (const auto& [key, value] : player->members()) {
    if (key.starts_with("meta_done") && value.AsBool()) progress[key] = 1;
  }
  if (const Json* experience = player->Find("experience"); experience && experience->IsObject()) {
    for (const auto& [key, value] : experience->members()) {
      if (value.IsNumber()) progress["experience." + key] = value.AsDouble();
    }
  }
  return progress;
}

class RoughRun {
 public:
  RoughRun(uint64_t seed, double minutes, fs::path folder)
      : seed_(seed),
        minutes_(minutes),
        folder_(std::move(folder)),
        simulation_({.seed = seed,
                     .dataFolder = folder_,
                     .boot =
                         [this] {
                           KeepLedger();
                           scenes::StartGame();
                         }}),
        script_(simulation_, [](std::string_view) {}),
        random_(seed) {}

  double seconds() const { return simulation_.seconds(); }
  int phones() const { return Count(names_); }
  // The party and online matches whose score boards more than one phone opened, and so were compared.
  int boardsCompared() const {
    std::map<std::string, std::set<std::string>> boards;
    for (const auto& [phone, looks] : record_.looks) {
      for (const Look& look : looks) {
        if (!look.match.empty()) boards[look.match].insert(phone);
      }
    }
    return static_cast<int>(std::ranges::count_if(boards, [](const auto& each) { return each.second.size() > 1; }));
  }

  // The faults it found.
  std::vector<std::string> Run() {
    SetUp();
    const double end = simulation_.seconds() + minutes_ * 60;
    const double restartAt = simulation_.seconds() + random_.Range(0.2f, 0.8f) * static_cast<float>(minutes_ * 60);
    bool restarted = false;
    while (simulation_.seconds() < end) {
      if (!restarted && simulation_.seconds() >= restartAt) {
        simulation_.RestartServer();
        record_.serverRestarts.push_back(simulation_.seconds());
        restarted = true;
      }
      Stir();
      Pass(random_.Range(4.f, 30.f));
      if (random_.Value() < 0.1f) Calm("during play");
    }
    Finish();
    return faults_;
  }

 private:
  void SetUp() {
    const int phones = random_.Range(1, 7);
    for (int index = 0; index < phones; ++index) names_.push_back(Format("p{}", index));
    for (const std::string& name : names_) {
      Do("phone " + name);
      if (random_.Value() < 0.15f) continue;  // a newcomer, who starts with the tutorial
      seasoned_.push_back(name);
      Do(Format("account {{\"gems\": {}, \"userData\": {{\"Coins\": \"{}\"}}}}", random_.Range(0, 200),
                random_.Range(0, 3000)));
      Do("include " + (ProjectFolder() / "tests/journeys/steps/seasoned_player.sim").string());
    }
    // Drawn from a source of its own, so that a run without it plays as it did.
    const bool shared = seasoned_.size() > 1 && RandomSource(seed_ * 7919 + 13).Value() < 0.4f;
    if (shared) ShareAnAccount();
    const bool party = seasoned_.size() > 1 && random_.Value() < 0.7f;
    if (party && !shared) GatherParty(seasoned_);
    for (const std::string& name : seasoned_) {
      Do("phone " + name);
      if (const std::optional<std::string> player = PlayerOf(name)) before_[name] = Progress(Account(*player));
    }
    OpenLedger();
    if (!shared) return;
    SpendOnBoth();  // in the ledger, before the party that the phones would leave for the shop
    if (party) GatherParty(OnePhoneAnAccount(seasoned_));
  }

  // Two phones on one account, as after a transfer: the second seasoned player's phone takes the first's backup, and
  // both show the 10 gems that the account holds.
  void ShareAnAccount() {
    const std::string& first = seasoned_[0];
    const std::string link =
        kClearPopups + "tap-if Settings \n wait 1 \n answer social rough." + first + "\n tap-if Backup/Link \n";
    Do("phone " + first + "\n" + link + "until KeepThis 10 \n tap KeepThis \n until Linked 10");
    Do("quit \n wait 1 \n account {\"gems\": 10}");
    Do("phone " + seasoned_[1] + "\n" + link +
       "until UseBackup 10 \n tap UseBackup \n wait 12 \n until Home 40 \n until-no StartUp 20");
    Do("phone " + first + "\n until Home 40 \n until-no StartUp 20 \n wait 2");
    record_.sharing[first] = seasoned_[1];
    record_.sharing[seasoned_[1]] = first;
  }
  static inline const std::string kClearPopups =
      "tap-if PatchUpdate/Panel/Safe/Card/OK \n wait 1 \n tap-if RankUp/Panel/Safe/Card/OK \n wait 1 \n";

  // Each phone on the shared account buys three Overtime Tonics for the 10 gems that it shows; the backend takes them
  // once.
  void SpendOnBoth() {
    for (const std::string& name : {seasoned_[0], seasoned_[1]}) {
      Do("phone " + name + "\n" + kClearPopups +
         "tap Menu/Shop \n until Shop/Panel 10 \n swipe Shop/Panel/Safe/Body/List 0 900 \n wait 1 \n"
         " swipe Shop/Panel/Safe/Body/List 0 600 \n wait 2 \n tap Time3/Card/Buy \n until PurchaseCheck/Panel 10 \n"
         " wait 1 \n tap PurchaseCheck/Panel/Safe/Card/Buttons/Buy \n wait 3 \n"
         " tap-if ItemObtained/Panel/Safe/Card/Continue \n wait 2 \n back \n wait 2");
    }
    Calm("after two phones on one account spent its gems");
  }

  // A room seats an account once: of two phones on one account, the second stays out.
  std::vector<std::string> OnePhoneAnAccount(std::vector<std::string> names) const {
    std::erase_if(names, [&](const std::string& name) {
      const auto other = record_.sharing.find(name);
      return other != record_.sharing.end() && std::ranges::find(names, other->second) < std::ranges::find(names, name);
    });
    return names;
  }

  // The seasoned players meet in the first one's room, as friends would: the room, if they do.
  std::string GatherParty(const std::vector<std::string>& friends) {
    std::string room;
    for (const std::string& name : friends) {
      Do("phone " + name + "\n tap-if Home/Party \n wait 2");
      if (room.empty()) {
        Do("tap-if Party/HostButton");
        PassUntil(name, "RoomBar/Code/Name", 30);
        if (NM::instance) room = NM::instance->RoomName();
      } else {
        Do(Format("tap-if Party/Code \n type {} \n tap-if Party/JoinButton", room));
        PassUntil(name, "RoomLobby/Panel", 30);
      }
    }
    return room;
  }

  // Lets time pass, looking at every screen as ever, until the phone shows the target or the seconds are over.
  void PassUntil(const std::string& name, std::string_view target, double seconds) {
    for (double waited = 0; waited < seconds; waited += kLookEvery) {
      simulation_.Select(*simulation_.Find(name));
      if (!sim::FindTarget(target).empty()) return;
      Pass(kLookEvery);
    }
  }

  // The running phones of each party or online room that more than one phone shares, by room.
  std::map<std::string, std::vector<std::string>> Parties() {
    std::map<std::string, std::vector<std::string>> parties;
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      if (!phone.running()) continue;
      simulation_.Select(phone);
      if (NM::instance && NM::isInRoom() && (NM::isParty() || NM::isOnline())) {
        parties[NM::instance->RoomName()].push_back(name);
      }
    }
    std::erase_if(parties, [](const auto& each) { return each.second.size() < 2; });
    return parties;
  }

  // A match of the room is on for one of these phones: loading, warming up or played, its board not yet open.
  bool MatchOn(const std::vector<std::string>& members) {
    return std::ranges::any_of(members, [&](const std::string& name) {
      simulation_.Select(*simulation_.Find(name));
      return GM::IsState(State::LevelStarting) || GM::IsKitchenOpen() ||
             (GM::IsState(State::LevelEnding) && DescribeBoard().first.empty());
    });
  }

  // Friends who meet in a lobby play a match there now and then: the host picks a level, the others ready up, and the
  // host starts. A popup in the way makes it miss, as it would a player.
  void PlayAMatch(const std::vector<std::string>& members) {
    const auto master = std::ranges::find_if(members, [&](const std::string& name) {
      simulation_.Select(*simulation_.Find(name));
      return NM::isMaster();
    });
    if (master == members.end()) return;
    for (const std::string& name : members) {
      simulation_.Select(*simulation_.Find(name));
      if (!GM::IsState(State::Lobby) || !ShowsPage(PagesOnScreen(), "RoomLobby")) return;
    }
    Do("phone " + *master + "\n tap-if RoomLobby/Panel/Safe/Buttons/Enter \n include " + StepFile("close_popups.sim") +
       "\n tap-if Level-Sushi/Column/Area/Levels/Level1 \n include " + StepFile("close_popups.sim") +
       "\n tap-if Level-Sushi/Column/Area/Levels/Level1 \n wait 2");
    for (const std::string& name : members) {
      if (name != *master) Do("phone " + name + "\n tap-if ChosenLevel/Panel/Safe/Confirm/Enough/Ready \n wait 1");
    }
    Do("phone " + *master + "\n tap-if ChosenLevel/Panel/Safe/Confirm/Enough/Play \n wait 2");
  }

  static std::string StepFile(std::string_view file) {
    return (ProjectFolder() / "tests/journeys/steps" / file).string();
  }

  // Some parties stay to the end of their match, as friends do: every phone of the room cooks on a jittery link, never
  // cut, and none is killed or quits, until their boards are open. So their boards are compared.
  void Gather() {
    std::string met;  // friends who meet in a room play there
    if (staying_.empty() && random_.Value() < kMeet) {
      std::vector<std::string> home;
      for (const std::string& name : seasoned_) {
        sim::Phone& phone = *simulation_.Find(name);
        if (!phone.running()) continue;
        simulation_.Select(phone);
        phone.HandTo(nullptr, 0);
        for (int steps = 0; steps < kStepsToMeet && !AtHome() && !GM::IsKitchenOpen(); ++steps) {
          Input::PushKey(Key::Back);
          Pass(1);
          simulation_.Select(phone);
        }
        if (AtHome()) home.push_back(name);
      }
      home = OnePhoneAnAccount(std::move(home));
      if (home.size() > 1) met = GatherParty(home);
    }
    const std::map<std::string, std::vector<std::string>> parties = Parties();
    std::erase_if(staying_, [&](const auto& room) { return !parties.contains(room) || !MatchOn(parties.at(room)); });
    for (const auto& [room, members] : parties) {
      if (staying_.contains(room)) continue;
      const float choice = room == met ? 0 : random_.Value();
      if (choice < kPlayAMatch && !MatchOn(members)) PlayAMatch(members);
      if (choice < kStayInMatch && MatchOn(members)) staying_.insert(room);
    }
    for (const auto& [room, members] : parties) {
      if (!staying_.contains(room)) continue;
      for (const std::string& name : members) stayingPhones_.insert(name);
    }
  }

  // Input, links, phones and backend faults for the next while.
  void Stir() {
    const double slice = 30;
    stayingPhones_.clear();
    Gather();
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      const float choice = random_.Value();
      if (!phone.running()) {
        if (choice < 0.5f) Do("phone " + name);
        continue;
      }
      simulation_.Select(phone);
      if (stayingPhones_.contains(name)) {
        phone.HandTo(sim::MakeCook(random_.Range(0.5f, 1.5f)), slice);
        Do(Format("net delay {} {}", random_.Range(20, 400), random_.Range(200, 800)));
        continue;
      }
      if (choice < 0.6f) {
        phone.HandTo(sim::MakeMonkey(simulation_.DrawSeed()), slice);
      } else if (choice < 0.9f) {
        phone.HandTo(sim::MakeCook(random_.Range(0.5f, 1.5f)), slice);
      } else if (choice < 0.95f) {
        simulation_.Kill(phone);
      } else {
        simulation_.Quit(phone);
      }
      const float link = random_.Value();
      if (link < 0.15f) {
        Do(Format("net delay {} {}", random_.Range(20, 1500), random_.Range(0, 500)));
      } else if (link < 0.25f) {
        Do("net cut");
      } else if (link < 0.5f) {
        Do("net restore \n net delay 0");
      }
    }
    if (random_.Value() < 0.3f)
      simulation_.backend().FailNext(std::string(kFallible[random_.Range(0, Count(kFallible))]));
  }

  // Good links and no input, so that what is on its way arrives; then the checks that hold at any calm moment.
  void Calm(std::string_view when) {
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      *phone.link = {};
      if (phone.running()) phone.HandTo(nullptr, 0);
    }
    Pass(2);
    CheckTables(when);
    CheckBalances(when);
  }

  void Finish() {
    for (const std::string& name : names_) Do("phone " + name);
    Calm("at the end");
    for (const std::string& name : names_) GoHome(*simulation_.Find(name));
    Pass(kAtHomeWatch);
    for (const std::string& name : names_) {
      Do("phone " + name);
      if (LocalSaveLoad::localDataLoaded) shown_[name] = Shown();
      Do("quit");
    }
    simulation_.Wait(2);
    for (const auto& [name, progress] : before_) CheckProgress(name, progress);
    for (const std::string& name : names_) CheckGems(name);
    Faults found;
    for (const Check check : kChecks) check(record_, found);
    for (std::string& fault : found) Fault(std::move(fault));
    for (const std::string& name : names_) CheckDelivered(name);
    CheckLedger();
  }

  // The ledger: started once more with a good link and left alone, a phone has had every write it asked for
  // acknowledged and every reward it showed paid; it shows the coins, gems and items that it showed before it was
  // closed, with the rewards that it owed then, and its account holds exactly those. A fault that the run ordered and
  // no call has met yet would keep the start waiting for its reload.
  void CheckDelivered(const std::string& name) {
    simulation_.backend().ClearFaults();
    const double startedAt = seconds();
    Do("phone " + name + "\n wait 20");
    sim::Phone& phone = *simulation_.Find(name);
    if (!phone.running()) return Fault(name + " did not start again");
    simulation_.Select(phone);
    const std::optional<std::string> player = PlayerOf(name);
    if (!player || !LocalSaveLoad::localDataLoaded || LocalSaveLoad::isAwaitingMerge()) {
      return Fault(name + " has not loaded its account at the last start");
    }
    const LocalSaveLoad::LocalSaveData& save = *LocalSaveLoad::data;
    const auto unsent = std::ranges::count(save.outbox, *player, &LocalSaveLoad::OutboxEntry::player);
    if (unsent > 0) Fault(Format("{} still has {} writes that the backend has not acknowledged", name, unsent));
    if (!save.owedRewards.empty()) Fault(Format("{} still owes {} matches' rewards", name, save.owedRewards.size()));
    const Holdings now = Shown(), stored = Stored(Account(*player));
    // A phone whose last save was refused, as another phone on its account had uploaded since it loaded, showed the
    // account as it was then, and shows it as the other phone left it.
    const auto stale = staleAt_.find(*player);
    const bool refusedAsStale = stale != staleAt_.end() && stale->second >= startedAt;
    if (const auto before = shown_.find(name); before != shown_.end() && now != before->second && !refusedAsStale) {
      Fault(Format("{} showed {}, with what it owed, before it was closed, and shows {} when started again", name,
                   Describe(before->second), Describe(now)));
    }
    if (unsent == 0 && stored != now) {
      Fault(Format("{} shows {}, and its account holds {}", name, Describe(now), Describe(stored)));
    }
    closed_.insert(*player);
    Do("quit");
  }

  // Coins, gems and counted items, by id.
  using Holdings = std::map<std::string, int>;
  static constexpr std::string_view kCoins = "coins", kGems = "gems";

  static std::string Describe(const Holdings& holdings) {
    std::vector<std::string> parts;
    for (const auto& [what, amount] : holdings) parts.push_back(Format("{} {}", amount, what));
    return Join(parts, ", ");
  }

  // What the current phone shows, with what it owes: the rewards that its next start pays.
  static Holdings Shown() {
    const LocalSaveLoad::LocalSaveData& save = *LocalSaveLoad::data;
    Holdings shown{{std::string(kCoins), RoundToInt(save.softCurrency.coins)},
                   {std::string(kGems), PlayFabData::gems() ? RoundToInt(PlayFabData::gems()->amount) : 0}};
    const LocalSaveLoad::Inventory& held = save.player.inventory;
    for (const Coupon* coupon : held.coupons) shown[coupon->couponData.itemID] += RoundToInt(coupon->amount);
    for (const UpgradeComponent* part : held.upgradeComponents)
      shown[std::string(part->itemID())] += RoundToInt(part->amount);
    for (const ConsumableBooster* booster : held.consumableBoosters)
      shown[booster->data.itemID] += RoundToInt(booster->amount);
    for (const LocalSaveLoad::OwedReward& owed : save.owedRewards) {
      shown[std::string(kCoins)] += owed.coins + owed.bonusCoins;
      shown[std::string(kGems)] += owed.gems + owed.bonusGems;
      if (!owed.itemId.empty()) shown[owed.itemId] += owed.itemAmount + owed.bonusItemAmount;
    }
    std::erase_if(shown, [](const auto& each) { return each.second == 0; });
    return shown;
  }

  // What an account holds of the same.
  static Holdings Stored(const Json& account) {
    Holdings stored;
    if (const Json* coins = account["userData"].Find("Coins")) {
      stored[std::string(kCoins)] = ParseInt(coins->IsString() ? coins->AsString() : coins->Dump()).value_or(-1);
    }
    if (const Json* gems = account.Find("gems"); gems && gems->IsNumber()) stored[std::string(kGems)] = gems->AsInt();
    if (const Json* items = account.Find("items"); items && items->IsArray()) {
      for (const Json& item : items->items()) {
        const Json* id = item.IsObject() ? item.Find("itemId") : nullptr;
        const Json* uses = item.IsObject() ? item.Find("remainingUses") : nullptr;
        if (!id || !id->IsString() || !uses || !uses->IsNumber()) continue;
        const std::string& itemId = id->AsString();
        const bool counted = itemId.starts_with(item_ids::kCoupon) || itemId.starts_with(item_ids::kComponent) ||
                             itemId.starts_with(item_ids::kMatchBooster);
        if (counted) stored[itemId] += uses->AsInt();
      }
    }
    std::erase_if(stored, [](const auto& each) { return each.second == 0; });
    return stored;
  }

  // The ledger: each write that a phone puts into its outbox, by account, with what it changes, beside what the account
  // held at the start. Gems and items change by the writes; coins are in the save, whose upload carries their figure.
  struct Recorded {
    std::string what;          // the operation, or the backend function that it runs
    Holdings change;           // of gems and counted items
    std::optional<int> coins;  // the figure of an upload
    bool refused = false;      // by the backend, and dropped
    int refusal = 0;           // the backend's code
    bool beforeStart = false;  // applied before the account's start was noted
    bool atLastClose = false;  // the save as the phone closed at the end, which waits for its next start
  };
  struct Book {
    std::optional<Holdings> start;
    std::map<std::string, Recorded> writes;  // by id
    std::vector<std::string> order;          // the ids as they entered the outbox
    std::set<std::string> applied;           // the ids that the backend has had, as seen now and then
  };

  // Each phone's start, on its own device, before the game runs.
  void KeepLedger() {
    PlayFabData::OnWriteQueued.Add([this](const PlayFabData::Write& write) { Note(write); });
    PlayFabData::OnWriteRefused.Add([this](const PlayFabData::Write& write) {
      Recorded& recorded = books_[write.player].writes[write.id];
      recorded.refused = true;
      recorded.refusal = write.refusal;
      if (write.refusal == static_cast<int>(backend::ErrorCode::StaleUpload)) staleAt_[write.player] = seconds();
    });
  }

  void Note(const PlayFabData::Write& write) {
    Book& book = books_[write.player];
    // An account first met after the set-up starts with what it holds before this write is sent.
    if (!book.start && ledgerOpen_) book.start = Stored(Account(write.player));
    const auto [at, first] = book.writes.try_emplace(write.id);
    if (first) book.order.push_back(write.id);
    Recorded& recorded = at->second;
    recorded.atLastClose = closed_.contains(write.player);
    recorded.what =
        write.operation == backend::ExecuteFunction::kName ? write.body["function"].AsString() : write.operation;
    recorded.change = ChangeOf(write.player, write.operation, write.body, recorded.coins);
  }

  static bool IsCounted(std::string_view itemId) {
    return itemId.starts_with(item_ids::kCoupon) || itemId.starts_with(item_ids::kComponent) ||
           itemId.starts_with(item_ids::kMatchBooster);
  }

  // What a write does to the account, as the backend would do it now.
  Holdings ChangeOf(const std::string& player, const std::string& operation, const Json& body,
                    std::optional<int>& coins) {
    Holdings change;
    const std::string gems(kGems);
    const auto grant = [&](const Json& itemId) {
      if (itemId.IsString() && IsCounted(itemId.AsString())) ++change[itemId.AsString()];
    };
    // An instance is the backend's: a phone knows its id only from a download.
    const auto take = [&](const Json& instance, std::optional<int> count) {
      const Json account = Account(player);
      for (const Json& item : account["items"].items()) {
        if (item["instanceId"].AsString() != instance.AsString() || !IsCounted(item["itemId"].AsString())) continue;
        change[item["itemId"].AsString()] -= count.value_or(item["remainingUses"].AsInt());
      }
    };
    if (operation == backend::UpdateUserData::kName) {
      if (const Json* figure = body["data"].Find("Coins")) {
        coins = figure->IsString() ? ParseInt(figure->AsString()) : figure->IsNumber() ? figure->AsInt() : coins;
      }
    } else if (operation == backend::PurchaseItem::kName) {
      change[gems] -= body["price"].AsInt();
      grant(body["itemId"]);
    } else if (operation == backend::ConsumeItem::kName) {
      // Of an item granted before the phone knew its stack, by its id: the stack is found as the write leaves.
      const Json* itemId = body.Find("itemId");
      if (body["instanceId"].AsString().empty() && itemId && IsCounted(itemId->AsString())) {
        change[itemId->AsString()] -= body["count"].AsInt();
      } else {
        take(body["instanceId"], body["count"].AsInt());
      }
    } else if (operation == backend::ExecuteFunction::kName) {
      const std::string& function = body["function"].AsString();
      const Json& argument = body["argument"];
      if (function == backend::GrantItems::kName) {
        for (const Json& itemId : argument["ItemIds"].items()) grant(itemId);
      } else if (function == backend::RevokeItems::kName) {
        for (const Json& instance : argument["ItemInstanceIds"].items()) take(instance, std::nullopt);
      } else if (function == backend::AddVirtualCurrency::kName) {
        change[gems] += argument["Amount"].AsInt();
      } else if (function == backend::SubtractVirtualCurrency::kName) {
        change[gems] -= argument["Amount"].AsInt();
      }
    }
    std::erase_if(change, [](const auto& each) { return each.second == 0; });
    return change;
  }

  // After the set-up, which gives the seasoned players their coins and gems from the backend's side: each account's
  // start is what it holds now, and the writes that it has had already are part of it.
  void OpenLedger() {
    for (const std::string& name : names_) {
      const std::optional<std::string> player = PlayerOf(name);
      if (!player) continue;
      Book& book = books_[*player];
      for (const std::string& id : simulation_.backend().DoneRequests(*player)) {
        if (const auto write = book.writes.find(id); write != book.writes.end()) write->second.beforeStart = true;
        book.applied.insert(id);
      }
      book.start = Stored(Account(*player));
    }
    ledgerOpen_ = true;
  }

  // The backend remembers the last few hundred ids of each account, so it is asked often.
  void NoteApplied() {
    for (auto& [player, book] : books_) {
      if (!book.start) continue;
      for (std::string& id : simulation_.backend().DoneRequests(player)) book.applied.insert(std::move(id));
    }
  }

  static bool IsForAnotherPhone(int refusal) {
    return refusal == static_cast<int>(backend::ErrorCode::NotEnoughGems) ||
           refusal == static_cast<int>(backend::ErrorCode::StaleUpload);
  }

  // Every write that a phone has put into its outbox since the start was applied, and nothing else was; each account
  // holds its start changed by those writes, and the coins of the last upload.
  void CheckLedger() {
    NoteApplied();
    for (const auto& [player, book] : books_) {
      if (!book.start) continue;
      std::string name = player;
      for (const std::string& each : names_) {
        if (PlayerOf(each) == player) name = each;
      }
      Holdings expected = *book.start;
      std::optional<int> coins;
      for (const std::string& id : book.order) {
        const Recorded& write = book.writes.at(id);
        if (write.beforeStart || write.atLastClose) continue;
        // Another phone on the account spent the gems first, or uploaded since this one loaded: the phone was told, and
        // took back what the write would have done.
        if (write.refused && IsForAnotherPhone(write.refusal)) continue;
        if (write.refused) {
          Fault(Format("the backend refused {}'s {} {}, which its phone had shown as done", name, write.what, id));
        } else if (!book.applied.contains(id)) {
          Fault(Format("{}'s {} {} entered the outbox and never reached the backend", name, write.what, id));
        } else {
          for (const auto& [what, amount] : write.change) expected[what] += amount;
          if (write.coins) coins = write.coins;
        }
      }
      if (coins) expected[std::string(kCoins)] = *coins;
      std::erase_if(expected, [](const auto& each) { return each.second == 0; });
      // A request that the phone sends itself, outside the outbox (a name, a link), carries the client's own id; what
      // it may have changed shows in the holdings below.
      for (const std::string& id : book.applied) {
        if (!book.writes.contains(id) && !id.starts_with(backend::kClientRequestIds))
          Fault(Format("{}'s account had a write {} that no outbox held", name, id));
      }
      const Holdings held = Stored(Account(player));
      if (held == expected) continue;
      std::vector<std::string> differences;
      std::set<std::string> keys;
      for (const auto& [what, amount] : held) keys.insert(what);
      for (const auto& [what, amount] : expected) keys.insert(what);
      for (const std::string& what : keys) {
        const int has = held.contains(what) ? held.at(what) : 0, owed = expected.contains(what) ? expected.at(what) : 0;
        if (has != owed) differences.push_back(Format("{} {} for {}", has, what, owed));
      }
      Fault(Format("{}'s account holds, against its start and the writes of its outbox: {}", name,
                   Join(differences, ", ")));
    }
  }

  // Lets time pass, looking at every screen now and then.
  void Pass(double seconds) {
    constexpr auto kFramesApart = static_cast<int64_t>(kLookEvery * sim::kFramesPerSecond);
    for (int64_t frames = std::llround(seconds * sim::kFramesPerSecond); frames > 0; frames -= kFramesApart) {
      simulation_.Wait(static_cast<double>(std::min(frames, kFramesApart)) / sim::kFramesPerSecond);
      LookAtEveryPhone();
      NoteApplied();
    }
  }

  void LookAtEveryPhone() {
    sim::Phone* selected = simulation_.selected();
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      if (!phone.running()) continue;
      simulation_.Select(phone);
      auto [match, board] = DescribeBoard();
      record_.looks[name].push_back({simulation_.seconds(), PagesOnScreen(), phone.untouchedSeconds(), phone.link->cut,
                                     NM::isInRoom(), std::move(match), std::move(board)});
    }
    if (selected) simulation_.Select(*selected);
  }

  // Phones in the same running match, by room.
  void CheckTables(std::string_view when) {
    std::map<std::string, std::vector<sim::Phone*>> rooms;
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      if (!phone.running()) continue;
      simulation_.Select(phone);
      // Each tutorial is played alone, in a room of the same name.
      if (GM::IsState(State::LevelPlaying) && NM::instance && !NM::isTutor()) {
        rooms[NM::instance->RoomName()].push_back(&phone);
      }
    }
    for (const auto& [room, phones] : rooms) {
      if (phones.size() < 2) continue;
      std::vector<std::string> kitchens;
      const auto agree = [&] {
        kitchens.clear();
        for (sim::Phone* phone : phones) {
          simulation_.Select(*phone);
          kitchens.push_back(DescribeKitchen());
        }
        return std::ranges::all_of(kitchens, [&](const std::string& each) { return each == kitchens.front(); });
      };
      if (simulation_.WaitUntil(agree, 3)) continue;
      std::string report = Format("the tables of room {} differ {}:", room, when);
      for (size_t index = 0; index < phones.size(); ++index) {
        report += Format("\n    {}: {}", phones[index]->name, kitchens[index]);
      }
      Fault(report);
    }
  }

  // Coins, gems and counted items on each phone and in each account: none below zero.
  void CheckBalances(std::string_view when) {
    const auto negative = [](const Holdings& holdings) {
      Holdings below;
      for (const auto& [what, amount] : holdings) {
        if (amount < 0) below[what] = amount;
      }
      return below;
    };
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      if (phone.running()) simulation_.Select(phone);
      if (phone.running() && LocalSaveLoad::localDataLoaded) {
        const float coins = LocalSaveLoad::data->softCurrency.coins;
        const float gems = PlayFabData::gems() ? PlayFabData::gems()->amount : 0;
        if (coins < 0 || gems < 0) Fault(Format("{} shows {} coins and {} gems {}", name, coins, gems, when));
        if (const Holdings below = negative(Shown()); !below.empty())
          Fault(Format("{} shows {} {}", name, Describe(below), when));
      }
      const std::optional<std::string> player = PlayerOf(name);
      if (!player) continue;
      // The coins of an account are a text, which a reset blanks.
      const Json account = Account(*player);
      Holdings stored = Stored(account);
      stored.erase(std::string(kCoins));
      const Json* figure = account["userData"].Find("Coins");
      const std::optional<int> coins =
          figure ? ParseInt(figure->IsString() ? figure->AsString() : figure->Dump()) : std::nullopt;
      if (coins) stored[std::string(kCoins)] = *coins;
      if (const Holdings below = negative(stored); !below.empty())
        Fault(Format("{}'s account holds {} {}", name, Describe(below), when));
    }
  }

  // Once every phone has gone home and quit, as at every calm moment before, no account may be short of gems.
  void CheckGems(const std::string& name) {
    const std::optional<std::string> player = PlayerOf(name);
    const Json account = player ? Account(*player) : Json();
    if (const Json* gems = account.Find("gems"); gems && gems->AsInt() < 0) {
      Fault(Format("{}'s account holds {} gems at the end", name, gems->AsInt()));
    }
  }

  // The back key, and where that changes nothing, a way out of the page on top; a match is played out. A phone that
  // quits is started again.
  void GoHome(sim::Phone& phone) {
    RandomSource random(simulation_.DrawSeed());
    Walk& walk = record_.walks.emplace_back(Walk{.phone = phone.name});
    const auto take = [&](std::string action, const std::function<void()>& act) {
      Step step{simulation_.seconds(), std::move(action), PagesOnScreen()};
      act();
      Do("phone " + phone.name);
      step.after = PagesOnScreen();
      walk.steps.push_back(std::move(step));
    };
    Do("phone " + phone.name);
    bool cooked = false;  // since the last step out: a cook that finds nothing to do gives way to them
    for (int round = 0; round < kRoundsToGoHome && !AtHome(); ++round) {
      if (GM::IsKitchenOpen() && !cooked) {
        double seconds = 0;
        take("cook the match out", [&] {
          phone.HandTo(sim::MakeCook(1.5f), kLongestMatch);
          for (; phone.hasPlayer() && seconds < kLongestMatch; ++seconds) Pass(1);
        });
        cooked = seconds < 2;
        continue;
      }
      cooked = false;
      const auto tapWayOut = [&] {
        const std::vector<VisibleObject> ways = WaysOut();
        if (ways.empty()) return false;
        const VisibleObject& way = ways[random.Range(0, Count(ways))];
        take("tap " + way.path, [&] {
          phone.finger.Tap(way.rect.center());
          Pass(2);
        });
        return true;
      };
      if (TopAlert() && tapWayOut()) continue;  // an alert is answered, not put off
      const std::vector<VisibleObject> before = Tappable();
      take("back", [&] {
        Input::PushKey(Key::Back);
        Pass(2);
      });
      if (AtHome()) break;
      const std::vector<VisibleObject> after = Tappable();
      if (std::ranges::equal(before, after, {}, &VisibleObject::path, &VisibleObject::path)) tapWayOut();
    }
    walk.home = AtHome();
    walk.end = simulation_.seconds();
    if (walk.home) return;
    for (const LogEntry& entry : phone.log | std::views::reverse | std::views::take(kLogShown)) {
      walk.log.insert(0, "    " + Log::PlainLine(entry) + "\n");
    }
    walk.screen = script_.DescribeSelectedPhone();
  }

  // What a tap would reach.
  static std::vector<VisibleObject> Tappable() {
    std::vector<VisibleObject> targets;
    const HitMap hits;
    for (const VisibleObject& each : sim::InSight()) {
      if (each.tappable && hits.PressReaches(each.rect.center(), *each.object)) targets.push_back(each);
    }
    return targets;
  }

  // The close, leave, OK and continue buttons of the page on top that a tap would reach.
  // A system alert with a single choice has it for its OK, whatever it says.
  static std::vector<VisibleObject> WaysOut() {
    std::vector<VisibleObject> ways = Tappable();
    if (const Object* alert = TopAlert()) {
      std::erase_if(ways, [&](const VisibleObject& each) { return !each.object->IsWithin(*alert); });
      return ways.size() == 1 ? ways : std::vector<VisibleObject>();
    }
    const Object* top = TopPage();
    if (!top) return {};
    std::erase_if(ways, [&](const VisibleObject& each) {
      return !each.object->IsWithin(*top) || !Contains(kWaysOut, std::string_view(ToLower(each.object->name)));
    });
    return ways;
  }

  static bool AtHome() {
    const std::vector<VisibleObject> party = sim::FindTarget("Home/Party");
    return !party.empty() && sim::PlaceToPress(party.front()) && !GM::IsKitchenOpen();
  }

  void CheckProgress(const std::string& name, const std::map<std::string, double>& before) {
    const std::optional<std::string> player = PlayerOf(name);
    if (!player) return Fault(name + " has lost its account");
    const std::map<std::string, double> after = Progress(Account(*player));
    for (const auto& [key, value] : before) {
      const auto now = after.find(key);
      if (now == after.end() || now->second < value) {
        Fault(Format("{} has lost {}: it was {}, and is {}", name, key, value,
                     now == after.end() ? "gone" : Format("{}", now->second)));
      }
    }
  }

  std::optional<std::string> PlayerOf(const std::string& name) {
    return simulation_.backend().PlayerOfDevice(simulation_.Find(name)->system.deviceId);
  }
  Json Account(const std::string& player) { return simulation_.backend().Account(player); }

  // The runner's own steps, which may miss when a popup is in the way; that is no fault of the game.
  void Do(std::string_view commands) { (void)script_.RunText(commands, "rough play"); }

  void Fault(std::string text) {
    std::cout << Format("seed {}: {}\n", seed_, text) << std::flush;
    faults_.push_back(std::move(text));
  }

  const uint64_t seed_;
  const double minutes_;
  const fs::path folder_;
  sim::Simulation simulation_;
  sim::Script script_;
  RandomSource random_;
  std::vector<std::string> names_, seasoned_;
  std::map<std::string, std::map<std::string, double>> before_;
  std::map<std::string, Holdings> shown_;  // by each phone before it was last closed
  std::map<std::string, Book> books_;      // the ledger, by account
  bool ledgerOpen_ = false;
  std::set<std::string> closed_;           // the accounts whose phone has closed for the last time
  std::map<std::string, double> staleAt_;  // by account: when an upload was last refused as based on an older copy
  std::set<std::string> staying_;          // the rooms whose phones stay to the end of the match
  std::set<std::string> stayingPhones_;    // theirs, in this while
  Record record_;
  std::vector<std::string> faults_;
};

int Run(int argc, char** argv) {
  std::string seeds = "1";
  double minutes = 10;
  CLI::App app("Plays the game roughly on simulated phones and checks that nothing breaks.", "rough_play");
  app.add_option("--seeds", seeds, "One seed, or a range such as 1-20");
  app.add_option("--minutes", minutes, "Game time for each seed");
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;
  const std::vector<std::string> ends = Split(seeds, '-');
  const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
  if (ends.size() > 2 || !first || !last || *first < 0 || *last < *first) {
    std::cerr << "rough_play: --seeds takes a number or a range such as 1-20\n";
    return 2;
  }

  // As this program was started, from the same folder: a change to the game may well change the run.
  const auto again = [&](int seed) { return Format("{} --seeds {} --minutes {}", argv[0], seed, minutes); };
  std::vector<int> failed;
  for (int seed = *first; seed <= *last; ++seed) {
    std::cout << Format("seed {}: {} minutes, alone by {}\n", seed, minutes, again(seed))
              << std::flush;  // before a crash
    const fs::path folder = fs::temp_directory_path() / Format("rough-play-{}-{}", getpid(), seed);
    fs::remove_all(folder);
    std::vector<std::string> faults;
    std::string played;
    {
      RoughRun run(static_cast<uint64_t>(seed), minutes, folder);
      faults = run.Run();
      played = Format("{:.0f} s of game time on {} phones, {} boards of a match compared", run.seconds(), run.phones(),
                      run.boardsCompared());
    }
    fs::remove_all(folder);
    if (!faults.empty()) failed.push_back(seed);
    std::cout << Format("seed {}: {}, {}{}\n", seed, faults.empty() ? "fine" : Format("{} faults", faults.size()),
                        played, faults.empty() ? "" : Format("; again: {}", again(seed)))
              << std::flush;
  }
  if (!failed.empty()) std::cout << Format("{} seeds failed, each played again by:\n", failed.size());
  for (const int seed : failed) std::cout << Format("  {}\n", again(seed));
  return failed.empty() ? 0 : 1;
}

}  // namespace
}  // namespace potluck::rough

int main(int argc, char** argv) { return potluck::rough::Run(argc, argv); }
