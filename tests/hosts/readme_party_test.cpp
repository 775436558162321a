// The README's steps for a party, taken on two phones as it words them.
#include <regex>

#include "engine/core/strings.h"
#include "hosts/native/disk.h"
#include "hosts/native/folders.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// The names in bold in a section of the README, in their order.
std::vector<std::string> NamesInBold(const std::string& heading) {
  const std::string readme = ReadWholeFile(ProjectFolder() / "README.md").value_or("");
  const size_t start = readme.find("## " + heading);
  if (start == std::string::npos) return {};
  const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
  std::vector<std::string> names;
  const std::regex bold(R"(\*\*([^*]+)\*\*)");
  for (auto match = std::sregex_iterator(section.begin(), section.end(), bold); match != std::sregex_iterator();
       ++match)
    names.push_back((*match)[1]);
  return names;
}

using ReadmeParty = GameTest;

// "One taps A and B; the others tap C, type the D that the host's screen shows, and tap E": each is on the screen of
// the one who needs it, and D names both the host's code and the field it goes into.
TEST_F(ReadmeParty, ItsStepsNameWhatThePlayersSee) {
  const std::vector<std::string> names = NamesInBold("Playing with friends");
  ASSERT_EQ(names.size(), 5u) << "the steps are not worded as this test reads them: " << Join(names, ", ");
  const auto& [party, open, guestParty, code, join] = std::tie(names[0], names[1], names[2], names[3], names[4]);
  ASSERT_TRUE(Play("phone p0"));
  ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
  ASSERT_TRUE(
      Play(Format("tap \"{}\" \n tap \"{}\" \n until RoomLobby/Panel 30 \n until RoomBar/Code/Name \n"
                  "expect \"{}\"",
                  party, open, code)));
  ASSERT_TRUE(Play("phone p1"));
  ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
  ASSERT_TRUE(
      Play(Format("tap \"{}\" \n tap \"{}\" \n type-from p0 RoomBar/Code/Name \n tap \"{}\" \n"
                  "until RoomLobby/Panel 30",
                  guestParty, code, join)));
}

}  // namespace
}  // namespace potluck
