// Every level as cooks play it: alone, in parties of two and six, and online beside two AI chefs. CI plays a sample;
// scripts/play_every_level.sh plays them all, and measures the scores that the star thresholds come from.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "hosts/native/folders.h"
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
};

const Way kSolo{"Solo", 1};
const Way kPair{"Party2", 2};
const Way kSix{"Party6", 6};
const Way kOnline{"Online", 1, true};

struct Match {
  std::string level;
  Way way;
  float speed = 1;        // 1 is steady play, 1.5 fast
  bool upgraded = false;  // every tool at its highest level
};

void PrintTo(const Match& match, std::ostream* out) {
  *out << match.level << " " << match.way.name << " at speed " << match.speed << (match.upgraded ? ", upgraded" : "");
}

std::string NameOf(const testing::TestParamInfo<Match>& info) {
  const Match& match = info.param;
  return match.level + "_" + match.way.name + (match.speed > 1 ? "_Fast" : "") + (match.upgraded ? "_Upgraded" : "");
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
    for (const Way& way : ways) matches.push_back({level, way, speed, upgraded});
  }
  return matches;
}

class EveryLevelTest : public MatchTest, public testing::WithParamInterface<Match> {
 protected:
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

  // One line a match, which the script gathers into the table of measured scores.
  static void Report(const Match& match, int stars) {
    std::cout << Format("[measured] {} {} {} {} {} {} {} {}\n", match.level, match.way.name, Count(board().players()),
                        match.speed, match.upgraded ? 1 : 0, board().currentScore, stars,
                        Listed(board().lastPlayerSets().scoreForStars));
  }
};

TEST_P(EveryLevelTest, CooksEarnAStar) {
  const Match& match = GetParam();
  Start();
  OnEach([&] { ASSERT_TRUE(Play(Format("cook 600 {}", match.speed))); });
  ASSERT_TRUE(AllReach(State::LevelEnding, board().currentLevel->duration + 120));

  On(0);
  const auto& thresholds = board().lastPlayerSets().scoreForStars;
  const int stars =
      static_cast<int>(std::ranges::count_if(thresholds, [](int at) { return board().currentScore >= at; }));
  Report(match, stars);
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

// The whole run, and the measures beside it, only when scripts/play_every_level.sh asks for them.
INSTANTIATE_TEST_SUITE_P(All, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair, kSix, kOnline})), NameOf);
INSTANTIATE_TEST_SUITE_P(Fast, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1.5f)), NameOf);
INSTANTIATE_TEST_SUITE_P(Upgraded, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1, true)), NameOf);
INSTANTIATE_TEST_SUITE_P(FastUpgraded, EveryLevelTest, testing::ValuesIn(Matches({kSolo, kPair}, 1.5f, true)), NameOf);

}  // namespace
}  // namespace potluck
