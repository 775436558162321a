// Every level as cooks play it: alone, in parties of two and six, and online beside two AI chefs. CI plays a sample
// under a seed that it draws afresh each run; scripts/play_every_level.sh plays them all under several seeds, and
// measures the scores that the star thresholds come from.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "hosts/native/folders.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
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
  float speed = 1;        // 1 is steady play, 1.5 fast
  bool upgraded = false;  // every tool at its highest level
  uint64_t seed = 0;      // 0: the sample's
};

// One for the whole sample, new each run so that CI comes to see many; POTLUCK_SEED plays one again.
uint64_t SampleSeed() {
  static const uint64_t seed = [] {
    const char* given = std::getenv("POTLUCK_SEED");
    return given ? std::strtoull(given, nullptr, 10) : std::random_device()() % 1000000 + 1;
  }();
  return seed;
}

uint64_t SeedOf(const Match& match) { return match.seed ? match.seed : SampleSeed(); }

void PrintTo(const Match& match, std::ostream* out) {
  *out << match.level << " " << match.way.name << " at speed " << match.speed << (match.upgraded ? ", upgraded" : "")
       << (match.seed ? Format(", seed {}", match.seed) : "");
}

std::string NameOf(const testing::TestParamInfo<Match>& info) {
  const Match& match = info.param;
  return match.level + "_" + match.way.name + (match.speed > 1 ? "_Fast" : "") + (match.upgraded ? "_Upgraded" : "") +
         (match.seed ? Format("_Seed{}", match.seed) : "");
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

std::vector<Match> Matches(const std::vector<Way>& ways, float speed = 1, bool upgraded = false) {
  std::vector<Match> matches;
  if (!std::getenv("POTLUCK_EVERY_LEVEL")) return matches;
  for (const std::string& level : ShippedLevels()) {
    for (const Way& way : ways) {
      for (uint64_t seed = 1; seed <= static_cast<uint64_t>(way.seeds); ++seed) {
        matches.push_back({level, way, speed, upgraded, seed});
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

  // One line a match, which the script gathers into the table of measured scores.
  static void Report(const Match& match, int stars) {
    std::cout << Format("[measured] {} {} {} {} {} {} {} {} {}\n", match.level, match.way.name,
                        Count(board().players()), match.speed, match.upgraded ? 1 : 0, SeedOf(match),
                        board().currentScore, stars, Listed(board().lastPlayerSets().scoreForStars));
  }
};

TEST_P(EveryLevelTest, CooksEarnAStar) {
  const Match& match = GetParam();
  if (!match.seed) std::cout << Format("[seed] {} (POTLUCK_SEED={} plays it again)\n", SampleSeed(), SampleSeed());
  Start();
  On(0);
  if (match.way.online) {
    for (PhotonCustomPlayer* player : board().players()) player->debugMode = player->isAI();
  }
  sim::Phone& master = phone();
  OnEach([&] { ASSERT_TRUE(Play(Format("cook 600 {}", match.speed))); });
  IdleWatch idle;
  ASSERT_TRUE(Eventually(
      [&] {
        bool all = true;
        OnEach([&] { all = all && GM::IsState(State::LevelEnding); });
        simulation.Select(master);
        if (match.way.online) idle.Read(master);
        return all;
      },
      board().currentLevel->duration + 120));
  EXPECT_LE(idle.longest, IdleWatch::kLongestIdle) << idle.worst;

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

// A sample for CI: every way to play, in several cuisines.
INSTANTIATE_TEST_SUITE_P(Sample, EveryLevelTest,
                         testing::Values(Match{"SU0101", kOnline}, Match{"SO0102", kSolo}, Match{"BU0201", kPair},
                                         Match{"PI0002", kSix}, Match{"FS0202", kSolo}, Match{"TA0100", kOnline},
                                         Match{"HW0102", kPair}, Match{"FS0102", kOnline}),
                         NameOf);

// Online kitchens that once came to a stop, under seeds whose matches earned no star.
INSTANTIATE_TEST_SUITE_P(Stalled, EveryLevelTest,
                         testing::Values(Match{"BU0101", kOnline, 1, false, 3}, Match{"BU0200", kOnline, 1, false, 2},
                                         Match{"SU0101", kOnline, 1, false, 8}, Match{"FS0001", kOnline, 1, false, 2}),
                         NameOf);

// The whole run, and the measures beside it, only when scripts/play_every_level.sh asks for them.
INSTANTIATE_TEST_SUITE_P(All, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair, kSix, kOnline})), NameOf);
INSTANTIATE_TEST_SUITE_P(Fast, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1.5f)), NameOf);
INSTANTIATE_TEST_SUITE_P(Upgraded, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1, true)), NameOf);
INSTANTIATE_TEST_SUITE_P(FastUpgraded, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1.5f, true)), NameOf);

}  // namespace
}  // namespace potluck
