/*
 * Packs a scratch folder with the system's tar and checks what PackedAssets reads back from the
 * bytes. Files have to be added before Pack, which archives what the folder holds at that moment.
 * One test reads a whole archive, the other a cut one, an altered one and text that is none.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/strings.h"
#include "hosts/native/disk.h"
#include "hosts/web/packed_assets.h"

namespace potluck {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

// An Assets folder, packed as the browser build packs it.
struct AssetFolder {
  AssetFolder() {
    // mkdtemp writes the folder's name over the X's, so the pattern must be a string that can
    // change.
    std::string pattern = fs::temp_directory_path() / "potluck-assets-XXXXXX";
    root = mkdtemp(pattern.data());
  }
  ~AssetFolder() { fs::remove_all(root); }

  void Add(const std::string& path, std::string_view contents) {
    fs::create_directories((root / "Assets" / path).parent_path());
    ReplaceFile(root / "Assets" / path, contents);
  }

  std::string Pack() const {
    // Sorting puts a.json ahead of b.sound, which the test of damage relies on.
    const std::string command = Format("tar --create --format=ustar --sort=name --file={}/assets.tar -C {}/Assets .",
                                       root.string(), root.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadWholeFile(root / "assets.tar").value_or("");
  }

  fs::path root;
};

TEST(PackedAssets, ReadsWhatTheBrowserBuildPacks) {
  AssetFolder assets;
  const std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e') + "/picture.svg";  // past tar's 100
  assets.Add("Data/level.json", R"({"id": 1})");
  assets.Add("Data/empty.json", "");
  // Two 512-byte blocks and 476 bytes of a third: the size read must leave out the padding.
  assets.Add("Sounds/ding.sound", std::string(1500, 'x'));
  assets.Add(deep, "<svg/>");

  const PackedAssets packed(assets.Pack());
  EXPECT_EQ(packed.Read("Data/level.json"), R"({"id": 1})");
  EXPECT_EQ(packed.Read("Data/empty.json"), "");
  EXPECT_EQ(packed.Read("Sounds/ding.sound")->size(), 1500u);
  EXPECT_EQ(packed.Read(deep), "<svg/>");
  EXPECT_EQ(packed.Read("Data"), std::nullopt);  // a folder is no file
  EXPECT_THAT(packed.List("Data"), ElementsAre("Data/empty.json", "Data/level.json"));
  EXPECT_THAT(packed.List("Sounds/"), ElementsAre("Sounds/ding.sound"));
}

TEST(PackedAssets, ACutOrDamagedArchiveKeepsOnlyTheWholeFilesBeforeTheDamage) {
  AssetFolder assets;
  assets.Add("a.json", "first");
  assets.Add("b.sound", std::string(3000, 'b'));
  const std::string whole = assets.Pack();

  const PackedAssets cut(whole.substr(0, whole.find(std::string(3000, 'b')) + 100));
  EXPECT_EQ(cut.Read("a.json"), "first");
  EXPECT_EQ(cut.Read("b.sound"), std::nullopt);

  std::string huge = whole;
  // The header is the 512-byte block before the contents, with the size in octal digits from byte
  // 124. The unaltered b.sound behind it must go unlisted too.
  huge.replace(huge.find("first") - 512 + 124, 11, "77777777777");  // a size far past the end
  EXPECT_THAT(PackedAssets(huge).List(""), ElementsAre());
  EXPECT_THAT(PackedAssets("not an archive").List(""), ElementsAre());
}

}  // namespace
}  // namespace potluck
