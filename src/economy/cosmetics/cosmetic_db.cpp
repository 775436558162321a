/*
 * Resolves ids and positions into catalogue parts and puts them together as outfits. Ids go
 * through FindInSets and FindSkin, positions through RetrieveOutFit, and both paths fall back to a
 * first entry instead of failing. They can do so because OnValidate drops incomplete sets and
 * reports a fatal error when a kind has none left, so it has to run before the look-ups. Parts are
 * handed out as pointers into the sets' own vectors, so an unlock made through one list shows in
 * the others.
 */
#include "economy/cosmetics/cosmetic_db.h"

#include "economy/items/item_ids.h"
#include "engine/core/core.h"

namespace potluck {
namespace {

// The variant with that id in the first set that lists one; otherwise the first variant of the first set.
template <class Set, class Variant>
Variant* FindInSets(const std::vector<Set*>& sets, std::vector<Variant> Set::* list, std::string_view id) {
  for (Set* set : sets) {
    if (Variant* variant = FindVariant(set->*list, id)) return variant;
  }
  // Calling front on an empty vector is undefined, so this line rests on the pruning in
  // OnValidate.
  return &(sets.front()->*list).front();
}

// The skin with that id, of the set that lists the hair or cloth `ownerID`.
template <class Set, class Variant>
Variant* FindSkin(const std::vector<Set*>& sets, std::vector<Variant> Set::* owners, std::string_view ownerID,
                  std::vector<Variant> Set::* skins, std::string_view skinID) {
  for (Set* set : sets) {
    // A set that lacks the owner is passed over even if it lists the skin, so a match belongs to
    // the same head or body as the hair or cloth.
    if (!FindVariant(set->*owners, ownerID)) continue;
    if (Variant* skin = FindVariant(set->*skins, skinID)) return skin;
  }
  // Reached when the owner is unknown, and also when its set does not list the skin.
  return &(sets.front()->*skins).front();
}

// With `unlockedOnly` false every variant passes and `includeSpecial` changes nothing; with both
// true, a locked special variant passes too. The result follows the order of the sets, then that
// of the variants within each.
template <class Set, class Variant>
std::vector<Variant*> List(const std::vector<Set*>& sets, std::vector<Variant> Set::* list, bool unlockedOnly = false,
                           bool includeSpecial = false) {
  std::vector<Variant*> found;
  for (Set* set : sets) {
    for (Variant& variant : set->*list) {
      const bool counts = variant.unlocked || (includeSpecial && CosmeticDB::IsSpecialSkin(variant));
      if (counts || !unlockedOnly) found.push_back(&variant);
    }
  }
  return found;
}

// Returns a reference into the list, so the list must not be empty: position 9 of four entries
// gives entry 0, which has to exist.
auto& At(auto& list, int position) { return list[InRange(list, position) ? position : 0]; }
int DrawPosition(const auto& list) { return Random::Range(0, Count(list)); }
// Lets RefreshedCosmeticSet take an outfit with a missing part without dereferencing null.
std::string_view IdOf(const Purchasable* part) { return part ? part->itemID : std::string_view(); }

}  // namespace

REGISTER_ASSET(CosmeticDB);

HeadVariance* CosmeticDB::returnHairVar(std::string_view hairID) const {
  return FindInSets(headDatas, &CosmeticHeadData::hairVars, hairID);
}

HeadVariance* CosmeticDB::returnSkinVar(std::string_view hairID, std::string_view skinID) const {
  return FindSkin(headDatas, &CosmeticHeadData::hairVars, hairID, &CosmeticHeadData::skinVars, skinID);
}

BodyVariance* CosmeticDB::returnBodyVar(std::string_view bodyID) const {
  return FindInSets(bodyDatas, &CosmeticBodyData::clothVar, bodyID);
}

BodyVariance* CosmeticDB::returnBodySkinVar(std::string_view bodyID, std::string_view skinID) const {
  return FindSkin(bodyDatas, &CosmeticBodyData::clothVar, bodyID, &CosmeticBodyData::skinVar, skinID);
}

EmotionVariance* CosmeticDB::returnFaceVar(std::string_view faceID) const {
  return FindInSets(faceDatas, &CosmeticFaceData::variances, faceID);
}

std::vector<HeadVariance*> CosmeticDB::returnAllHairs(bool unlockedOnly, bool includeSpecial) const {
  return List(headDatas, &CosmeticHeadData::hairVars, unlockedOnly, includeSpecial);
}

std::vector<BodyVariance*> CosmeticDB::returnAllBodys(bool unlockedOnly, bool includeSpecial) const {
  return List(bodyDatas, &CosmeticBodyData::clothVar, unlockedOnly, includeSpecial);
}

std::vector<EmotionVariance*> CosmeticDB::returnAllEmotions(bool unlockedOnly, bool includeSpecial) const {
  return List(faceDatas, &CosmeticFaceData::variances, unlockedOnly, includeSpecial);
}

std::vector<HeadVariance*> CosmeticDB::returnAllSkins() const { return List(headDatas, &CosmeticHeadData::skinVars); }

std::vector<HeadVariance*> CosmeticDB::returnAllFreeSkins() const {
  std::vector<HeadVariance*> skins = returnAllSkins();
  // Trims only the freshly built vector of pointers; the catalogue keeps its skins.
  std::erase_if(skins, [](HeadVariance* skin) { return !skin->isFree(); });
  return skins;
}

std::vector<HeadVariance*> CosmeticDB::returnAllSkinsOfHead(CosmeticHeadData& head, bool unlockedOnly) {
  // The one-element vector is a temporary, but the returned pointers lead into `head` itself and
  // so outlive it.
  return List(std::vector{&head}, &CosmeticHeadData::skinVars, unlockedOnly);
}

// Decided by the group in the item id alone; whether the part is unlocked plays no role.
bool CosmeticDB::IsSpecialSkin(const UnlockableCosmeticPart& part) {
  const std::string_view set = item_ids::GroupOf(part.itemID);
  return set == "05" || set == "50";
}

// Skins are not counted, and special items count only when really unlocked. Five hairs, four
// cloths and three emotions give 12 - 3 = 9; with just two parts unlocked the floor gives 0
// instead of -1.
int CosmeticDB::GetAmountOfCosmeticsUnlocked() const {
  constexpr int kStarterParts = 3;
  const int unlocked =
      Count(returnAllHairs(true, false)) + Count(returnAllBodys(true, false)) + Count(returnAllEmotions(true, false));
  return std::max(unlocked - kStarterParts, 0);
}

AvatarCosmeticSet CosmeticDB::RetrieveOutFit(int head, int hairVar, int skinID, int body, int clothVar, int face,
                                             int faceVar) const {
  // The sets are resolved first, because `hairVar`, `clothVar` and `faceVar` are positions within
  // the chosen set. The single `skinID` is used for head and body alike, which keeps their colours
  // matched.
  CosmeticHeadData& headData = *At(headDatas, head);
  CosmeticBodyData& bodyData = *At(bodyDatas, body);
  return {&At(headData.hairVars, hairVar), headData.SkinAt(skinID), &At(bodyData.clothVar, clothVar),
          bodyData.SkinAt(skinID), &At(At(faceDatas, face)->variances, faceVar)};
}

// A set is drawn before its variant, since the size of the variant list depends on it. The skin is
// drawn once, from the head's list, and RetrieveOutFit applies it to the body as well.
AvatarCosmeticSet CosmeticDB::returnRandomOutFit() const {
  const int head = DrawPosition(headDatas);
  const int hair = DrawPosition(headDatas[head]->hairVars);
  const int skin = DrawPosition(headDatas[head]->skinVars);
  const int body = DrawPosition(bodyDatas);
  const int cloth = DrawPosition(bodyDatas[body]->clothVar);
  const int face = DrawPosition(faceDatas);
  const int emotion = DrawPosition(faceDatas[face]->variances);
  return RetrieveOutFit(head, hair, skin, body, cloth, face, emotion);
}

AvatarCosmeticSet CosmeticDB::OutFitFromIds(std::string_view hairID, std::string_view skinID, std::string_view bodyID,
                                            std::string_view bodySkinID, std::string_view faceID) const {
  return {returnHairVar(hairID), returnSkinVar(hairID, skinID), returnBodyVar(bodyID),
          returnBodySkinVar(bodyID, bodySkinID), returnFaceVar(faceID)};
}

// Looks the parts up again by id, so the result points at this catalogue's own variants whatever
// objects `set` pointed to.
AvatarCosmeticSet CosmeticDB::RefreshedCosmeticSet(const AvatarCosmeticSet& set) const {
  return OutFitFromIds(IdOf(set.hairVar), IdOf(set.skinVar), IdOf(set.bodyVar), IdOf(set.bodySkinVar),
                       IdOf(set.faceVar));
}

void CosmeticDB::UnlockAllCosmetics() {
  const auto unlock = [](const auto& parts) {
    for (Unlockable* part : parts) part->Unlock();
  };
  unlock(returnAllHairs(false, false));
  unlock(returnAllSkins());
  unlock(returnAllBodys(false, false));
  // Body skins are entries of their own, apart from the head skins above, so they need their own
  // unlock.
  unlock(List(bodyDatas, &CosmeticBodyData::skinVar));
  unlock(returnAllEmotions(false, false));
}

// The look-ups promise a part for any id, so sets that could not keep that promise are left out.
void CosmeticDB::OnValidate() {
  // The null test comes first because the others dereference the pointer. Dropping a set moves the
  // later ones up: if the second of three goes, the third is found at position 1, and positions
  // passed to RetrieveOutFit count in the pruned list.
  std::erase_if(headDatas, [](auto* head) { return !head || head->hairVars.empty() || head->skinVars.empty(); });
  std::erase_if(bodyDatas, [](auto* body) { return !body || body->clothVar.empty() || body->skinVar.empty(); });
  std::erase_if(faceDatas, [](auto* face) { return !face || face->variances.empty(); });
  if (headDatas.empty() || bodyDatas.empty() || faceDatas.empty()) Log::Fatal("The cosmetics make no whole outfit");
}

}  // namespace potluck
