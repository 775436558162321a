/*
 * Gives heads, bodies and faces a common view of their typed variant lists as pointers to
 * Unlockable, so the base class can pick a default, look for an unlocked variant and borrow its
 * texts without knowing the concrete type. The sets hold their variants by value, and the pointers
 * handed out lead into those vectors, so they go stale if a vector reallocates. OnValidate writes
 * the back pointer from a variant to its set, which the item slots later compare to tell which set
 * is worn.
 */
#include "economy/cosmetics/cosmetic_data.h"

#include <algorithm>

#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace potluck {
namespace {

std::vector<Unlockable*> AsUnlockables(auto& variants) {
  std::vector<Unlockable*> all;
  all.reserve(variants.size());
  for (Unlockable& variant : variants) all.push_back(&variant);
  return all;
}

// With three entries, positions 3 and -1 both give entry 0; null comes only from an empty list.
template <class Variant>
Variant* AtOrFirst(std::vector<Variant>& variants, int position) {
  if (variants.empty()) return nullptr;
  return &variants[InRange(variants, position) ? position : 0];
}

}  // namespace

REGISTER_ASSET(CosmeticHeadData);
REGISTER_ASSET(CosmeticBodyData);
REGISTER_ASSET(CosmeticFaceData);

Unlockable* CosmeticData::returnDefaultVariance() { return ElementOrDefault(variants(), 0); }

bool CosmeticData::CheckAnyVariantUnlocked() { return std::ranges::any_of(variants(), &Unlockable::unlocked); }

std::string CosmeticData::locName() {
  // The qualified call bypasses the override in CosmeticBodyData, so a body without cloths falls
  // back to cosmeticSetName instead of taking the name of a skin.
  const Unlockable* first = CosmeticData::returnDefaultVariance();
  return first ? first->locName() : cosmeticSetName;
}

std::string CosmeticData::locDesc() {
  const Unlockable* first = CosmeticData::returnDefaultVariance();
  return first ? first->locDesc() : description;
}

std::vector<Unlockable*> CosmeticHeadData::variants() { return AsUnlockables(hairVars); }
std::vector<Unlockable*> CosmeticHeadData::skins() { return AsUnlockables(skinVars); }
HeadVariance* CosmeticHeadData::SkinAt(int position) { return AtOrFirst(skinVars, position); }

void CosmeticHeadData::OnValidate() {
  for (HeadVariance& hair : hairVars) hair.headData = this;
  for (HeadVariance& skin : skinVars) skin.headData = this;
}

std::vector<Unlockable*> CosmeticBodyData::variants() { return AsUnlockables(clothVar); }
// A body without cloths is represented by its first skin; with neither, the result is null.
Unlockable* CosmeticBodyData::returnDefaultVariance() { return clothVar.empty() ? SkinAt(0) : &clothVar.front(); }
BodyVariance* CosmeticBodyData::SkinAt(int position) { return AtOrFirst(skinVar, position); }

void CosmeticBodyData::OnValidate() {
  for (BodyVariance& cloth : clothVar) cloth.bodyData = this;
  for (BodyVariance& skin : skinVar) skin.bodyData = this;
}

std::vector<Unlockable*> CosmeticFaceData::variants() { return AsUnlockables(variances); }

bool CosmeticFaceData::IsVariantUnlocked(std::string_view index) const {
  // Text that does not parse becomes -1, which is out of range and so reads as locked.
  const int position = ParseInt(index).value_or(-1);
  return InRange(variances, position) && variances[position].unlocked;
}

void CosmeticFaceData::OnValidate() {
  for (EmotionVariance& emotion : variances) emotion.faceData = this;
}

}  // namespace potluck
