// Rough play: seeded runs of one to six phones under random input, with slow and cut links, killed phones, failing
// backend calls and a restarted server. After each run every phone must find its way home, the tables of a running
// match must agree on every phone, no balance may be negative and no saved progress may be lost.
//   rough_play --seeds 1-8 --minutes 20
// Each fault is printed with the seed that repeats it; the status is 1 if there was any.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <ranges>

#include "economy/currencies/hard_currency.h"
#include "engine/core/screen.h"
#include "foundation/data/obj_data.h"
#include "hosts/native/command_line.h"
#include "hosts/native/folders.h"
#include "hosts/sim/script.h"
#include "hosts/sim/sight.h"
#include "kitchen/objects/object_base_class.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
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

// A phone may go home by the back key or by a tap on anything it shows; it is stuck if no sequence of these does.
constexpr int kRoundsToGoHome = 80;
constexpr double kLongestMatch = 900;
constexpr int kLogShown = 40;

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
        simulation_({.seed = seed, .dataFolder = folder_}),
        script_(simulation_, [](std::string_view) {}),
        random_(seed) {}

  double seconds() const { return simulation_.seconds(); }
  int phones() const { return Count(names_); }

  // The faults it found.
  std::vector<std::string> Run() {
    SetUp();
    const double end = simulation_.seconds() + minutes_ * 60;
    const double restartAt = simulation_.seconds() + random_.Range(0.2f, 0.8f) * static_cast<float>(minutes_ * 60);
    bool restarted = false;
    while (simulation_.seconds() < end) {
      if (!restarted && simulation_.seconds() >= restartAt) {
        simulation_.RestartServer();
        restarted = true;
      }
      Stir();
      simulation_.Wait(random_.Range(4.f, 30.f));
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
    if (seasoned_.size() > 1 && random_.Value() < 0.7f) GatherParty();
    for (const std::string& name : seasoned_) {
      Do("phone " + name);
      if (const std::optional<std::string> player = PlayerOf(name)) before_[name] = Progress(Account(*player));
    }
  }

  // The seasoned players meet in the first one's room, as friends would.
  void GatherParty() {
    std::string room;
    for (const std::string& name : seasoned_) {
      Do("phone " + name + "\n tap-if Home/Party \n wait 2");
      if (room.empty()) {
        Do("tap-if Party/HostButton \n wait 2");
        if (NM::instance) room = NM::instance->RoomName();
      } else {
        Do(Format("tap-if Party/Code \n type {} \n tap-if Party/JoinButton \n wait 2", room));
      }
    }
  }

  // Input, links, phones and backend faults for the next while.
  void Stir() {
    const double slice = 30;
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      const float choice = random_.Value();
      if (!phone.running()) {
        if (choice < 0.5f) Do("phone " + name);
        continue;
      }
      simulation_.Select(phone);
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
    simulation_.Wait(2);
    CheckTables(when);
    CheckBalances(when);
  }

  void Finish() {
    for (const std::string& name : names_) Do("phone " + name);
    Calm("at the end");
    for (const std::string& name : names_) GoHome(*simulation_.Find(name));
    for (const std::string& name : names_) Do("phone " + name + "\n wait 5 \n quit");
    simulation_.Wait(2);
    for (const auto& [name, progress] : before_) CheckProgress(name, progress);
    for (const std::string& name : names_) CheckGems(name);
    for (const std::string& name : names_) CheckDelivered(name);
  }

  // The ledger: started once more with a good link and left alone, a phone has had every write it asked for
  // acknowledged and every reward it showed paid, and its account holds the coins that it shows.
  void CheckDelivered(const std::string& name) {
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
    const Json* stored = Account(*player)["userData"].Find("Coins");
    const std::string shown = Format("{}", RoundToInt(save.softCurrency.coins));
    if (unsent == 0 && stored && stored->AsString() != shown) {
      Fault(Format("{} shows {} coins, and its account holds {}", name, shown, stored->AsString()));
    }
    Do("quit");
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

  // Coins and gems on each phone, and the coins in each account, which the backend only stores.
  void CheckBalances(std::string_view when) {
    for (const std::string& name : names_) {
      sim::Phone& phone = *simulation_.Find(name);
      if (phone.running()) {
        simulation_.Select(phone);
        const float coins = LocalSaveLoad::data->softCurrency.coins;
        const float gems = PlayFabData::gems() ? PlayFabData::gems()->amount : 0;
        if (coins < 0 || gems < 0) Fault(Format("{} shows {} coins and {} gems {}", name, coins, gems, when));
      }
      const std::optional<std::string> player = PlayerOf(name);
      const Json account = player ? Account(*player) : Json();
      const Json* stored = account["userData"].Find("Coins");
      if (!stored) continue;
      const std::optional<int> coins = ParseInt(stored->IsString() ? stored->AsString() : stored->Dump());
      if (coins.value_or(0) < 0) Fault(Format("{}'s account holds {} coins {}", name, *coins, when));
    }
  }

  // Spending may take an account's gems below zero for a moment, while a grant that failed waits to be sent again; once
  // every phone has gone home and quit, none may be short.
  void CheckGems(const std::string& name) {
    const std::optional<std::string> player = PlayerOf(name);
    const Json account = player ? Account(*player) : Json();
    if (const Json* gems = account.Find("gems"); gems && gems->AsInt() < 0) {
      Fault(Format("{}'s account holds {} gems at the end", name, gems->AsInt()));
    }
  }

  // The back key, and where that changes nothing, or every third time, a tap on something it shows; a match is played
  // out. A phone that
  // quits is started again.
  void GoHome(sim::Phone& phone) {
    RandomSource random(simulation_.DrawSeed());
    std::vector<std::string> steps;
    for (int round = 0; round < kRoundsToGoHome; ++round) {
      Do("phone " + phone.name);
      if (AtHome()) return;
      if (GM::IsKitchenOpen()) {
        phone.HandTo(sim::MakeCook(1.5f), kLongestMatch);
        simulation_.WaitUntil([&] { return !phone.hasPlayer(); }, kLongestMatch);
        continue;
      }
      const std::vector<VisibleObject> before = Tappable();
      if (round % 3 == 2 && !before.empty()) {  // for a dialog that the back key merely puts off
        const VisibleObject& target = before[random.Range(0, Count(before))];
        phone.finger.Tap(target.rect.center());
        steps.push_back("tap " + target.path);
        simulation_.Wait(2);
        continue;
      }
      Input::PushKey(Key::Back);
      steps.push_back("back");
      simulation_.Wait(2);
      Do("phone " + phone.name);
      if (AtHome()) return;
      const std::vector<VisibleObject> after = Tappable();
      const bool moved = !std::ranges::equal(before, after, {}, &VisibleObject::path, &VisibleObject::path);
      if (moved || after.empty()) continue;
      const VisibleObject& target = after[random.Range(0, Count(after))];
      phone.finger.Tap(target.rect.center());
      steps.push_back("tap " + target.path);
      simulation_.Wait(2);
    }
    Do("phone " + phone.name);
    if (!AtHome()) {
      std::string log;
      for (const LogEntry& entry : phone.log | std::views::reverse | std::views::take(kLogShown)) {
        log.insert(0, "    " + Log::PlainLine(entry) + "\n");
      }
      steps.erase(steps.begin(), steps.end() - std::min<ptrdiff_t>(Count(steps), kLogShown / 4));
      Fault(Format("{} is stuck: no tap and no back key lead it home\n{}  its log ends:\n{}  the last steps:\n    {}",
                   phone.name, script_.DescribeSelectedPhone(), log, Join(steps, "\n    ")));
    }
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

  int failed = 0;
  for (int seed = *first; seed <= *last; ++seed) {
    std::cout << Format("seed {}: {} minutes\n", seed, minutes) << std::flush;  // a crash comes after its seed
    const fs::path folder = fs::temp_directory_path() / Format("rough-play-{}-{}", getpid(), seed);
    fs::remove_all(folder);
    std::vector<std::string> faults;
    std::string played;
    {
      RoughRun run(static_cast<uint64_t>(seed), minutes, folder);
      faults = run.Run();
      played = Format("{:.0f} s of game time on {} phones", run.seconds(), run.phones());
    }
    fs::remove_all(folder);
    if (!faults.empty()) ++failed;
    std::cout << Format("seed {}: {}, {}\n", seed, faults.empty() ? "fine" : Format("{} faults", faults.size()), played)
              << std::flush;
  }
  if (failed) std::cout << Format("{} seeds failed; `rough_play --seeds N` repeats one\n", failed);
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace potluck::rough

int main(int argc, char** argv) { return potluck::rough::Run(argc, argv); }
