/*
 * Converts an outfit to and from JSON by way of a small struct that holds item ids in place of
 * catalogue pointers.
 */
#include "economy/cosmetics/avatar_cosmetic_set.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "foundation/data/data_base.h"

namespace potluck {
namespace {

struct StoredPart {
  std::string itemID;
  FIELDS(itemID)
};

struct StoredOutfit {
  StoredPart hairVar, skinVar, bodyVar, bodySkinVar, faceVar;
  FIELDS(hairVar, skinVar, bodyVar, bodySkinVar, faceVar)
};

StoredPart Store(const Purchasable* part) { return {part ? part->itemID : ""}; }

}  // namespace

Json EncodeJson(const AvatarCosmeticSet& outfit) {
  return ToJson(StoredOutfit{Store(outfit.hairVar), Store(outfit.skinVar), Store(outfit.bodyVar),
                             Store(outfit.bodySkinVar), Store(outfit.faceVar)});
}

bool DecodeJson(const Json& json, AvatarCosmeticSet& outfit) {
  StoredOutfit stored;
  // Unreadable JSON is a failure and leaves the caller's outfit as it was.
  if (!FromJson(json, stored)) return false;
  // Without a catalogue the ids cannot be resolved. This still counts as success, and the outfit
  // keeps the value that the caller passed in.
  if (!DataBase::instance || !DataBase::instance->cosmeticsDB) return true;
  outfit = DataBase::instance->cosmeticsDB->OutFitFromIds(stored.hairVar.itemID, stored.skinVar.itemID,
                                                          stored.bodyVar.itemID, stored.bodySkinVar.itemID,
                                                          stored.faceVar.itemID);
  return true;
}

}  // namespace potluck
