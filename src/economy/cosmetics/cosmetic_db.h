#pragma once

#include <string_view>
#include <vector>

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "economy/cosmetics/cosmetic_data.h"

namespace potluck {

class PhotonCustomPlayer;
struct Avatar;

// The catalogue of heads, bodies and faces. The first variants of the first three sets are the standard outfit.
class CosmeticDB : public Asset {
 public:
  bool debugMode = false;
  std::vector<CosmeticHeadData*> headDatas;
  std::vector<CosmeticBodyData*> bodyDatas;
  std::vector<CosmeticFaceData*> faceDatas;
  FIELDS(debugMode, headDatas, bodyDatas, faceDatas)

  // Look-ups. An unknown id gives the standard part.
  HeadVariance* returnHairVar(std::string_view hairID) const;
  HeadVariance* returnSkinVar(std::string_view hairID, std::string_view skinID) const;
  BodyVariance* returnBodyVar(std::string_view bodyID) const;
  BodyVariance* returnBodySkinVar(std::string_view bodyID, std::string_view skinID) const;
  EmotionVariance* returnFaceVar(std::string_view faceID) const;

  // Lists, in catalogue order. With `includeSpecial`, special items count as unlocked.
  std::vector<HeadVariance*> returnAllHairs(bool unlockedOnly, bool includeSpecial) const;
  std::vector<BodyVariance*> returnAllBodys(bool unlockedOnly, bool includeSpecial) const;
  std::vector<EmotionVariance*> returnAllEmotions(bool unlockedOnly, bool includeSpecial) const;
  std::vector<HeadVariance*> returnAllSkins() const;
  std::vector<HeadVariance*> returnAllFreeSkins() const;
  static std::vector<HeadVariance*> returnAllSkinsOfHead(CosmeticHeadData& head, bool unlockedOnly);
  static bool IsSpecialSkin(const UnlockableCosmeticPart& part);
  int GetAmountOfCosmeticsUnlocked() const;  // beyond the starter outfit

  // Outfits. RetrieveOutFit takes positions; one out of range counts as 0.
  AvatarCosmeticSet StandardOutFit() const { return RetrieveOutFit(0, 0, 0, 0, 0, 0, 0); }
  AvatarCosmeticSet RetrieveOutFit(int head, int hairVar, int skinID, int body, int clothVar, int face,
                                   int faceVar) const;
  AvatarCosmeticSet returnRandomOutFit() const;
  AvatarCosmeticSet OutFitFromIds(std::string_view hairID, std::string_view skinID, std::string_view bodyID,
                                  std::string_view bodySkinID, std::string_view faceID) const;
  AvatarCosmeticSet OutFitOf(const PhotonCustomPlayer& player) const;
  AvatarCosmeticSet RefreshedCosmeticSet(const AvatarCosmeticSet& set) const;

  // Dresses character i as the player in seat i.
  void ApplyAvatarsCosmetic(std::vector<Avatar>& characters) const;
  void UnlockAllCosmetics();  // on this phone, until the next inventory download

  void OnValidate() override;
};

}  // namespace potluck
