// Every level as cooks play it: alone, in parties of two and six, and online beside two AI chefs. CI plays a sample,
// each match under its own fixed seed, and the seeds found failing once their fault is mended;
// scripts/play_every_level.sh plays them all under several seeds, and measures the scores that the star thresholds come
// from.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "hosts/native/folders.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/level_events.h"
#include "match_test.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

std::string Listed(const std::array<int, LevelData::kStarCount>& thresholds) {
  std::vector<std::string> numbers;
  for (const int at : thresholds) numbers.push_back(std::to_string(at));
  return Join(numbers, " ");
}

struct Way {
  std::string name;
  int phones = 1;  // each with a cook
  bool online = false;
  int seeds = 3;  // that the whole run plays it under
};

const Way kSolo{"Solo", 1};
const Way kPair{"Party2", 2};
const Way kSix{"Party6", 6};
const Way kOnline{"Online", 1, true, 8};  // the chefs' play varies the most

struct Match {
  std::string level;
  Way way;
  uint64_t seed = 1;
  float speed = 1;        // 1 is steady play, 1.5 fast
  bool upgraded = false;  // every tool at its highest level
  bool sample = false;    // of CI's sample, whose seed POTLUCK_SEED replaces
};

Match Sample(std::string level, Way way, uint64_t seed) {
  return {std::move(level), std::move(way), seed, 1, false, true};
}
Match Found(std::string level, Way way, uint64_t seed) {
  return {std::move(level), std::move(way), seed, 1, false, false};
}

// POTLUCK_SEED=N plays a match of the sample under N instead, to play again a seed found elsewhere.
uint64_t SeedOf(const Match& match) {
  const char* given = std::getenv("POTLUCK_SEED");
  return match.sample && given ? std::strtoull(given, nullptr, 10) : match.seed;
}

void PrintTo(const Match& match, std::ostream* out) {
  *out << match.level << " " << match.way.name << " at speed " << match.speed << (match.upgraded ? ", upgraded" : "")
       << Format(", seed {}", SeedOf(match));
}

std::string NameOf(const testing::TestParamInfo<Match>& info) {
  const Match& match = info.param;
  return match.level + "_" + match.way.name + (match.speed > 1 ? "_Fast" : "") + (match.upgraded ? "_Upgraded" : "") +
         (match.sample ? "" : Format("_Seed{}", match.seed));
}

// From the design sheet, so that a level added there is played too. The playground's levels are not the game's.
std::vector<std::string> ShippedLevels() {
  std::ifstream sheet(ProjectFolder() / "Assets/Sheets/levels.csv");
  std::string line;
  std::getline(sheet, line);
  const std::vector<std::string> header = Split(line, ',');
  const int column = IndexOf(header, std::string("UniqueID"));
  std::vector<std::string> levels;
  while (column >= 0 && std::getline(sheet, line)) {
    const std::vector<std::string> cells = Split(line, ',');
    if (column < Count(cells) && !cells[column].empty() && !cells[column].starts_with("PL")) {
      levels.push_back(cells[column]);
    }
  }
  return levels;
}

// Seeds 1 to the way's count, or POTLUCK_SEEDS=FIRST-LAST for every way, such as seeds that no run has seen.
std::pair<uint64_t, uint64_t> SeedsOf(const Way& way) {
  const char* given = std::getenv("POTLUCK_SEEDS");
  uint64_t first = 0;
  uint64_t last = 0;
  if (given && std::sscanf(given, "%lu-%lu", &first, &last) == 2 && first >= 1 && first <= last) return {first, last};
  return {1, way.seeds};
}

std::vector<Match> Matches(const std::vector<Way>& ways, float speed = 1, bool upgraded = false) {
  std::vector<Match> matches;
  if (!std::getenv("POTLUCK_EVERY_LEVEL")) return matches;
  for (const std::string& level : ShippedLevels()) {
    for (const Way& way : ways) {
      for (auto [seed, last] = SeedsOf(way); seed <= last; ++seed) {
        matches.push_back({level, way, seed, speed, upgraded});
      }
    }
  }
  return matches;
}

// Reads the chefs' log on the master as they decide, and finds the longest stretch in which a chef did nothing while it
// could have done something: taken a step on its own table, or passed food to a table with room that needs it.
class IdleWatch {
 public:
  static constexpr float kLongestIdle = 10;  // seconds

  void Read(const sim::Phone& master) {
    for (; read_ < master.log.size(); ++read_) {
      const std::string& line = master.log[read_].text;
      int seat = -1;
      if (!line.starts_with("Chef ") || std::sscanf(line.c_str(), "Chef %d:", &seat) != 1) continue;
      if (line.find(": none: ") == std::string::npos || !CouldWork(seat)) {
        since_.erase(seat);
        continue;
      }
      const float now = Time::Now();
      const float idle = now - since_.try_emplace(seat, now).first->second;
      if (idle > longest) {
        longest = idle;
        worst = Format("seat {} at {:.0f} s: {}", seat, now, line);
      }
    }
  }

  float longest = 0;
  std::string worst;

 private:
  static LevelController& Board() { return *LevelController::instance; }

  static bool HasFreeTool(const PlayerTable& table, const ToolData* tool) {
    return std::ranges::any_of(table.slots, [&](const SlotUI* slot) {
      return slot->currentTool && slot->currentTool->toolData() == tool && !slot->currentIngredient && !slot->locked;
    });
  }

  static int Missing(const PlayerTable& table, const IngredientData* food) {
    int missing = 0;
    for (const SlotUI* slot : table.slots) {
      const Recipe* order = slot->currentRecipe;
      if (!order || !order->takesIngredients()) continue;
      for (int line = 0; line < Count(order->ingredients); ++line) {
        missing += order->ingredients[line] == food && !ElementOrDefault(order->ingredientsDone, line) ? 1 : 0;
      }
    }
    return missing - table.CountIngredient(food);
  }

  static bool AnyTableMisses(const IngredientData* food) {
    return std::ranges::any_of(Board().players(), [&](const PhotonCustomPlayer* player) {
      const PlayerTable* table = Board().GetTable(player->thisPlayerID);
      return table && Missing(*table, food) > 0;
    });
  }

  static bool CouldWork(int seat) {
    const PlayerTable* own = Board().GetTable(seat);
    if (!own) return false;
    const LevelData* level = Board().currentLevel;
    for (const SlotUI* slot : own->slots) {
      const Recipe* order = slot->currentRecipe;
      if (order && !order->takesIngredients()) return true;  // to serve, or to work in its tool
      for (int line = 0; order && line < Count(order->ingredients); ++line) {
        if (!ElementOrDefault(order->ingredientsDone, line) && own->CountIngredient(order->ingredients[line]) > 0)
          return true;
      }
      const Ingredient* held = slot->currentIngredient;
      const IngredientData* food = held ? held->ingredientData : nullptr;
      if (!food || slot->locked) continue;
      for (const ToolInOutput& step : food->outputPairs) {
        if (step.CanPerformInLevel(level) && !slot->currentTool && HasFreeTool(*own, step.tool)) return true;
      }
      if (food->volatileOutput) continue;
      for (const PhotonCustomPlayer* player : Board().players()) {
        const PlayerTable* other = Board().GetTable(player->thisPlayerID);
        if (!other || other == own || other->GetNumEmptySlots() == 0) continue;
        if (other->GetNumEmptySlots() >= (player->isAI() ? 1 : 2) && Missing(*other, food) > 0) return true;
        for (const ToolInOutput& step : food->outputPairs) {
          const bool wanted = step.CanPerformInLevel(level) && AnyTableMisses(step.output);
          if (wanted && HasFreeTool(*other, step.tool) && other->CountIngredient(food) == 0) return true;
        }
      }
    }
    return false;
  }

  size_t read_ = 0;
  std::map<int, float> since_;  // seat: when its stretch began
};

// Passes that come straight back, read on the master, which every pass's request reaches: a table handed something
// that it passes back to the giver within a few seconds, which a player meets as food that never stays.
class BounceWatch {
 public:
  static constexpr float kSoon = 3;  // seconds
  static constexpr int kMostBounces = 5;

  BounceWatch() {
    LevelEvents::ObjectPassedFromPlayerToPlayer.Add(
        [passes = passes_](int giver, int receiver, int, int, int id, ObjectType type, bool room) {
          if (room) passes->push_back({giver, receiver, id, type, Time::Now()});
        });
  }

  int Bounces(std::string* worst) const {
    std::map<std::string, int> counts;
    for (size_t at = 0; at < passes_->size(); ++at) {
      const Pass& pass = (*passes_)[at];
      for (size_t before = at; before-- > 0;) {
        const Pass& earlier = (*passes_)[before];
        if (pass.at - earlier.at > kSoon) break;
        if (earlier.giver != pass.receiver || earlier.receiver != pass.giver || earlier.id != pass.id ||
            earlier.type != pass.type) {
          continue;
        }
        ++counts[Format("{} {} from seat {} to {} and back", NameOf(pass.type), pass.id, earlier.giver, pass.giver)];
        break;
      }
    }
    std::vector<std::pair<int, std::string>> items;
    int bounces = 0;
    for (const auto& [item, count] : counts) {
      bounces += count;
      items.emplace_back(-count, item);
    }
    std::ranges::sort(items);
    std::vector<std::string> most;
    for (const auto& [count, item] : std::span(items).first(std::min<size_t>(items.size(), 3)))
      most.push_back(Format("{} {} times", item, -count));
    if (!most.empty()) *worst = Join(most, ", ");
    return bounces;
  }

  int passes() const { return Count(*passes_); }

 private:
  struct Pass {
    int giver, receiver, id;
    ObjectType type;
    float at;
  };
  std::shared_ptr<std::vector<Pass>> passes_ = std::make_shared<std::vector<Pass>>();
};

// A tool whose slot stays locked with nothing in it, which no finger and no chef can use again.
class LockWatch {
 public:
  static constexpr float kLongest = 10;  // seconds

  void Look() {
    if (!LevelController::instance) return;  // the player was put out of the kitchen
    const float now = Time::Now();
    std::map<const SlotUI*, float> still;
    for (const PhotonCustomPlayer* player : board().players()) {
      const PlayerTable* table = board().GetTable(player->thisPlayerID);
      if (!table) continue;
      for (const SlotUI* slot : table->slots) {
        if (!slot || !slot->locked || !slot->currentTool || slot->currentIngredient) continue;
        const float since = still[slot] = since_.contains(slot) ? since_[slot] : now;
        if (now - since <= longest) continue;
        longest = now - since;
        worst = Format("seat {} slot {} ({}) since {:.0f} s", player->thisPlayerID, slot->slotID,
                       slot->currentTool->toolData()->objNameEditor, since);
      }
    }
    since_ = std::move(still);
  }

  float longest = 0;
  std::string worst;

 private:
  static LevelController& board() { return *LevelController::instance; }
  std::map<const SlotUI*, float> since_;
};

class EveryLevelTest : public MatchTest, public testing::WithParamInterface<Match> {
 protected:
  EveryLevelTest() : MatchTest(SeedOf(GetParam())) {}

  void Start() {
    const Match& match = GetParam();
    if (match.way.online) {
      StartOnline(match.level);
    } else if (match.way.phones == 1) {
      StartSolo(match.level);
    } else {
      StartParty(match.way.phones, match.level);
    }
    if (match.upgraded) OnEach(UpgradeEveryTool);
  }

  static void UpgradeEveryTool() {
    const LevelDesignData& design = *GM::levelDesignData();
    for (ToolData* tool : design.toolsList) {
      if (!tool->upgradable) continue;
      tool->upgradeLevel = design.MaxToolLevel;
      tool->ApplyUpgradeMultipliers();
    }
  }

  // The end of it, so that a kitchen that came to a stop can be read.
  static void PrintChefsLog(const sim::Phone& master) {
    std::vector<std::string> lines;
    for (const LogEntry& entry : master.log) {
      if (entry.text.starts_with("Chef ")) lines.push_back(entry.text);
    }
    const auto shown = std::span(lines).last(std::min<size_t>(lines.size(), 40));
    for (const std::string& line : shown) std::cout << "  " << line << "\n";
    std::cout << "  kitchen: " << Kitchen() << "\n";
  }

  // On a failure, the command that plays the same match again, as this program was started.
  void TearDown() override {
    if (HasFailure()) std::cout << "[again] " << AgainCommand(GetParam()) << "\n";
    MatchTest::TearDown();
  }

  static std::string AgainCommand(const Match& match) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return Format("{}{}{}{} --gtest_filter='{}.{}'", match.sample ? Format("POTLUCK_SEED={} ", SeedOf(match)) : "",
                  std::getenv("POTLUCK_EVERY_LEVEL") ? "POTLUCK_EVERY_LEVEL=1 " : "",
                  std::getenv("POTLUCK_SEEDS") ? Format("POTLUCK_SEEDS={}-{} ", match.seed, match.seed) : "",
                  error ? "match_tests" : std::filesystem::proximate(program).string(), test.test_suite_name(),
                  test.name());
  }

  // One line a match, which the script gathers into the table of measured scores.
  static void Report(const Match& match, int stars) {
    std::cout << Format("[measured] {} {} {} {} {} {} {} {} {}\n", match.level, match.way.name,
                        Count(board().players()), match.speed, match.upgraded ? 1 : 0, SeedOf(match),
                        board().currentScore, stars, Listed(board().lastPlayerSets().scoreForStars));
  }
};

TEST_P(EveryLevelTest, CooksEarnAStar) {
  const Match& match = GetParam();
  std::cout << Format("[seed] {}\n", SeedOf(match));
  Start();
  On(0);
  if (match.way.online) {
    for (PhotonCustomPlayer* player : board().players()) player->debugMode = player->isAI();
  }
  sim::Phone& master = phone();
  BounceWatch passes;
  OnEach([&] { ASSERT_TRUE(Play(Format("cook 600 {}", match.speed))); });
  IdleWatch idle;
  LockWatch locks;
  const bool ended = Eventually(
      [&] {
        bool all = true;
        OnEach([&] { all = all && GM::IsState(State::LevelEnding); });
        simulation.Select(master);
        if (match.way.online) idle.Read(master);
        locks.Look();
        return all;
      },
      board().currentLevel->duration + 120);
  std::string bounced = "none";
  const int bounces = passes.Bounces(&bounced);
  // One line a match beside the scores: whether it reached the score board, the bounces, the longest idle chef and
  // locked tool in seconds.
  std::cout << Format("[watched] {} {} {} {} {} {} {} {:.1f} {:.1f} | {} | {} | {}\n", match.level, match.way.name,
                      match.speed, match.upgraded ? 1 : 0, SeedOf(match), ended ? 1 : 0, bounces, idle.longest,
                      locks.longest, bounced, idle.worst.empty() ? "none" : idle.worst,
                      locks.worst.empty() ? "none" : locks.worst);
  if (!ended) {
    const auto last = std::span(master.log).last(std::min<size_t>(master.log.size(), 20));
    for (const LogEntry& entry : last) std::cout << "  " << entry.text << "\n";
  }
  ASSERT_TRUE(ended) << "the match never reached the score board";
  EXPECT_LE(idle.longest, IdleWatch::kLongestIdle) << idle.worst;
  EXPECT_LE(bounces, BounceWatch::kMostBounces) << bounced << " of " << passes.passes() << " passes";
  EXPECT_LE(locks.longest, LockWatch::kLongest) << locks.worst;

  On(0);
  const auto& thresholds = board().lastPlayerSets().scoreForStars;
  const int stars =
      static_cast<int>(std::ranges::count_if(thresholds, [](int at) { return board().currentScore >= at; }));
  Report(match, stars);
  if (stars == 0 && match.way.online) PrintChefsLog(master);
  // The whole run is judged by its share of matches with a star (scripts/play_every_level.sh).
  if (!std::getenv("POTLUCK_EVERY_LEVEL"))
    EXPECT_GE(stars, 1) << "score " << board().currentScore << " of " << Listed(thresholds);
  EXPECT_EQ(Count(board().players()), match.way.online ? NM::kOnlineSeats : match.way.phones);
  simulation.Wait(1);  // the master streams its count of the last deliveries
  const int score = board().currentScore;
  const int orders = Count(board().doneRecipeList);
  OnEach([&] {
    EXPECT_EQ(board().currentScore, score);
    EXPECT_EQ(Count(board().doneRecipeList), orders);
  });
  OnEach([this] { EXPECT_TRUE(Play("expect-no-errors")); });
}

// A sample for CI: every way to play, in several cuisines, each under a seed of its own that it passes under today.
INSTANTIATE_TEST_SUITE_P(Sample, EveryLevelTest,
                         testing::Values(Sample("SU0101", kOnline, 1), Sample("SO0102", kSolo, 2),
                                         Sample("BU0201", kPair, 3), Sample("PI0002", kSix, 4),
                                         Sample("FS0202", kSolo, 5), Sample("TA0100", kOnline, 6),
                                         Sample("HW0102", kPair, 7), Sample("FS0102", kOnline, 8)),
                         NameOf);

// The seeds found failing, by scripts/play_every_level.sh or a sample's POTLUCK_SEED: a seed found goes here with the
// mend of its fault, and CI plays it from then on. The first four are online kitchens that came to a stop.
INSTANTIATE_TEST_SUITE_P(
    Found, EveryLevelTest,
    testing::Values(Found("BU0101", kOnline, 3), Found("BU0200", kOnline, 2), Found("SU0101", kOnline, 8),
                    Found("FS0001", kOnline, 2), Found("SU0101", kOnline, 666616), Found("PI0101", kOnline, 5),
                    Found("SU0201", kOnline, 7), Found("TA0000", kOnline, 5), Found("SU0100", kOnline, 9001),
                    Found("SO0201", kOnline, 9012), Found("BU0201", kOnline, 9003), Found("FS0200", kOnline, 9051),
                    Found("FS0201", kOnline, 9014), Found("FS0201", kOnline, 9060), Found("FS0201", kOnline, 9023),
                    Found("FS0201", kOnline, 9025), Found("FS0201", kOnline, 9052), Found("FS0201", kOnline, 9001),
                    Found("FS0201", kOnline, 9029), Found("FS0201", kOnline, 9033), Found("FS0201", kOnline, 9055),
                    Found("FS0201", kOnline, 9059), Found("FS0201", kOnline, 9064), Found("HW0101", kOnline, 9005),
                    Found("HW0101", kOnline, 9012), Found("SO0202", kOnline, 9049), Found("SO0202", kOnline, 9022),
                    Found("BU0201", kOnline, 9049), Found("FS0201", kOnline, 9017), Found("FS0201", kOnline, 9027),
                    Found("FS0201", kOnline, 9043), Found("FS0201", kOnline, 9051)),
    NameOf);

// The whole run, and the measures beside it, only when scripts/play_every_level.sh asks for them.
INSTANTIATE_TEST_SUITE_P(All, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair, kSix, kOnline})), NameOf);
INSTANTIATE_TEST_SUITE_P(Fast, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1.5f)), NameOf);
INSTANTIATE_TEST_SUITE_P(Upgraded, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1, true)), NameOf);
INSTANTIATE_TEST_SUITE_P(FastUpgraded, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1.5f, true)), NameOf);

}  // namespace
}  // namespace potluck
