/*
 * Reads an outfit from JSON and compares the item ids of its five parts, joined into one string,
 * with those expected.
 */
#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/economy_test.h"

namespace potluck {
namespace {

class WardrobeTest : public EconomyTest {
 protected:
  static AvatarImageController& Chef() { return *The<CharacterCustomisationPanel>().displayAvatar; }
  static FaceEnum ShownFace() { return Chef().GetComponentInChildren<EmotionUI>()->data->faceType; }
  static std::string Ids(const AvatarCosmeticSet& outfit) {
    return Join({outfit.hairVar->itemID, outfit.skinVar->itemID, outfit.bodyVar->itemID, outfit.bodySkinVar->itemID,
                 outfit.faceVar->itemID},
                " ");
  }
  static std::string Worn() { return Ids(LocalSaveLoad::data->currentOutLook); }
};

TEST_F(WardrobeTest, StaleIdsGiveStandardParts) {
  const auto outfit = FromJsonText<AvatarCosmeticSet>(
      R"({"hairVar": {"itemID": "gone"}, "skinVar": {"itemID": "SK0002"}, "bodyVar": {"itemID": "BD0101"}})");
  // Each slot is settled on its own: BD0101 stays, while "gone" becomes HR0000 and SK0002 becomes
  // SK0000. Body skin and face, absent from the text, come out as SK0000 and FC0000.
  EXPECT_EQ(Ids(*outfit), "HR0000 SK0000 BD0101 SK0000 FC0000");
}

}  // namespace

}  // namespace potluck
