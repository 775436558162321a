/*
 * Changes the wardrobe's outfit. Choices go into currentCosmeticSet, try-ons into
 * previewCosmeticSet, and the player's outfit in the save is written by SaveCosmetic and
 * RandomizeCosmetic. After a choice ApplyCurrentAvatar copies the current set over the preview and
 * draws it. Parts depend on each other: the skin belongs to the head, and the body skin must
 * follow both the cloth and the skin's orderID. A locked item goes to the purchase dialog and is
 * selected once it is bought.
 */
#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/items/item_ids.h"
#include "economy/store/purchase_check.h"
#include "foundation/pages/ui_page_base.h"
#include "services/login/authentication.h"
#include "services/save/local_save_load.h"

namespace potluck {

void CharacterCustomisationPanel::AssignSetFromSave() {
  currentCosmeticSet = db().RefreshedCosmeticSet(LocalSaveLoad::data->currentOutLook);
  ApplyCurrentAvatar();
}

void CharacterCustomisationPanel::ApplyCurrentAvatar() {
  // The next try-on starts from the chosen outfit, not from an earlier try-on.
  previewCosmeticSet = currentCosmeticSet;
  displayAvatar->ApplyCharacter(currentCosmeticSet);
}

void CharacterCustomisationPanel::SelectedCosmetic(CosmeticSlotType type, int id, std::string itemID, int parentId) {
  if (LocalSaveLoad::data->currentOutLook.isNull())
    return Log::Error("Player data, one of the cosmetic data entries is null");

  // Heads and faces are found by their position, the other types by item id. The parent's position
  // matters for emotions alone.
  if (type == CosmeticSlotType::hair) SelectHair(itemID);
  if (type == CosmeticSlotType::skin) SelectSkin(itemID);
  if (type == CosmeticSlotType::head) SelectHead(id);
  if (type == CosmeticSlotType::face) SelectFace(id);
  if (type == CosmeticSlotType::emotion) SelectEmotion(itemID, parentId);
  if (type == CosmeticSlotType::body) SelectBody(itemID);
  if (type == CosmeticSlotType::costume) SelectCloth(itemID);
  ApplyCurrentAvatar();
}

void CharacterCustomisationPanel::SelectHair(std::string_view itemID) {
  // Searches the worn head's hairs, so an id from another head is not found and the hair stays.
  HeadVariance* hair = FindVariant(currentCosmeticSet.hairVar->headData->hairVars, itemID);
  if (hair) currentCosmeticSet.hairVar = hair;
  selectionBarHair->UpdateEquipState();
}

void CharacterCustomisationPanel::SelectSkin(std::string_view itemID) {
  HeadVariance* skin = FindVariant(currentCosmeticSet.skinVar->headData->skinVars, itemID);
  if (!skin) return;
  currentCosmeticSet.skinVar = skin;
  // The body has skins of its own; the one with the same orderID keeps head and body in one tone.
  currentCosmeticSet.bodySkinVar = currentCosmeticSet.bodyVar->bodyData->SkinAt(skin->orderID);
  selectionBarSkin->UpdateEquipState();
}

void CharacterCustomisationPanel::SelectHead(int position) {
  CosmeticHeadData* head = ElementOrDefault(db().headDatas, position);
  if (!head) return;
  // The first hair is the fallback. The loop does not stop at a match, so the last unlocked hair
  // wins: with hairs 0 and 2 unlocked, 2 is worn.
  currentCosmeticSet.hairVar = &head->hairVars.front();
  for (HeadVariance& hair : head->hairVars) {
    if (hair.unlocked) currentCosmeticSet.hairVar = &hair;
  }
  // Takes the new head's skin at the old orderID, so the tone survives a change of head.
  currentCosmeticSet.skinVar = head->SkinAt(currentCosmeticSet.skinVar->orderID);

  selectionBarHair->parentId = position;
  selectionBarHair->UpdateBarContent(head->variants());
  selectionBarHead->UpdateSlotsLockState();
}

void CharacterCustomisationPanel::SelectFace(int position) {
  CosmeticFaceData* face = ElementOrDefault(db().faceDatas, position);
  if (!face) return;
  // A new face starts with its first emotion.
  currentCosmeticSet.faceVar = &face->variances.front();

  selectionBarEmotion->parentId = position;
  selectionBarEmotion->UpdateBarContent(face->variants());
  selectionBarFace->UpdateSlotsLockState();
}

void CharacterCustomisationPanel::SelectEmotion(std::string_view itemID, int facePosition) {
  CosmeticFaceData* face = ElementOrDefault(db().faceDatas, facePosition);
  // With no face at that position, as with -1, the worn face is kept. Otherwise its first emotion
  // is put on, which remains if the id is not found in it.
  if (face) currentCosmeticSet.faceVar = &face->variances.front();
  EmotionVariance* emotion = FindVariant(currentCosmeticSet.faceVar->faceData->variances, itemID);
  if (emotion) currentCosmeticSet.faceVar = emotion;
  selectionBarFace->UpdateEquipState();
}

void CharacterCustomisationPanel::SelectBody(std::string_view clothID) {
  // The cloth must change first, since the costume bar is filled from the new cloth's body.
  SelectCloth(clothID);
  selectionBarCostume->UpdateBarContent(currentCosmeticSet.bodyVar->bodyData->variants());
}

void CharacterCustomisationPanel::SelectCloth(std::string_view itemID) {
  currentCosmeticSet.bodyVar = db().returnBodyVar(itemID);
  // Each body has its own skins, so the old body skin would not belong to the new cloth.
  currentCosmeticSet.bodySkinVar = currentCosmeticSet.bodyVar->bodyData->SkinAt(currentCosmeticSet.skinVar->orderID);
  selectionBarCostume->UpdateEquipState();
  selectionBarBody->UpdateSlotsLockState();
}

void CharacterCustomisationPanel::SaveCosmetic() {
  OnCosmeticSave(currentCosmeticSet);
  // The exchange writes the save's outfit and yields the old one to compare. An unchanged outfit,
  // or a player who is not logged in, skips the save attempt, but the data in memory is updated
  // either way.
  const bool changed = std::exchange(LocalSaveLoad::data->currentOutLook, currentCosmeticSet) != currentCosmeticSet;
  if (changed && *Authentication::loggedIn) LocalSaveLoad::TrySave();
  ApplyCurrentAvatar();
}

void CharacterCustomisationPanel::RandomizeCosmetic() {
  // A reference: the draws below go straight into the save's outfit, and AssignSetFromSave then
  // copies it back to the panel.
  AvatarCosmeticSet& saved = LocalSaveLoad::data->currentOutLook;
  const auto drawFrom = [](const auto& unlocked, auto*& part) {
    // With nothing unlocked to pick from, the part stays as it is.
    if (!unlocked.empty()) part = Random::Pick(unlocked);
  };
  // Parts that are not drawn thus come from the outfit on the panel.
  saved = currentCosmeticSet;
  drawFrom(db().returnAllHairs(true, false), saved.hairVar);
  // The hair is drawn before this, because its head decides which skins can be picked.
  drawFrom(CosmeticDB::returnAllSkinsOfHead(*saved.hairVar->headData, true), saved.skinVar);
  drawFrom(db().returnAllEmotions(true, false), saved.faceVar);
  drawFrom(db().returnAllBodys(true, false), saved.bodyVar);
  // Comes last, as it needs both the drawn cloth and the drawn skin.
  saved.bodySkinVar = saved.bodyVar->bodyData->SkinAt(saved.skinVar->orderID);
  AssignSetFromSave();
  TurnOn(currentTab_);
}

void CharacterCustomisationPanel::SelectedLockedCosmetic(Unlockable* item, CosmeticData* cosmeticData,
                                                         CosmeticSlotType type, int id, std::string itemID) {
  if (!purchaseCheckPanel) return;
  purchaseCheckPanel->AssignUI(item, cosmeticData, false);
  // Must be set before the page closes below: OnPageClose reads it, and would otherwise reset the
  // outfit to the saved one.
  purchaseCheckPanel->isFromCosmetic = true;
  lockedLatest_ = {item, type, id, std::move(itemID)};

  page->ClosePage();
  topPanel->OpenPage();
  purchaseCheckPanel->pageBase->OpenPage();
}

void CharacterCustomisationPanel::TryCosmetic(Purchasable& item) {
  // Hair and head skin share one class, as do cloth and body skin, so the id's prefix tells them
  // apart.
  const bool isSkin = item.itemID.starts_with(item_ids::kSkin);
  if (auto* head = dynamic_cast<HeadVariance*>(&item)) {
    (isSkin ? previewCosmeticSet.skinVar : previewCosmeticSet.hairVar) = head;
  } else if (auto* body = dynamic_cast<BodyVariance*>(&item)) {
    (isSkin ? previewCosmeticSet.bodySkinVar : previewCosmeticSet.bodyVar) = body;
  } else if (auto* emotion = dynamic_cast<EmotionVariance*>(&item)) {
    previewCosmeticSet.faceVar = emotion;
  }
  // Draws the preview set; currentCosmeticSet is untouched, so a save does not include the try-on.
  displayAvatar->ApplyCharacter(previewCosmeticSet);
}

void CharacterCustomisationPanel::OnPurchasedItemCheck(Purchasable& checkItem) {
  if (&checkItem == lockedLatest_.item) {
    // The pick is cleared as it is taken, so a second report of the same item does not select it
    // again.
    const LockedPick pick = std::exchange(lockedLatest_, {});
    // No parent position is known here; for an emotion, -1 means that it is looked up in the worn
    // face.
    SelectedCosmetic(pick.type, pick.orderID, pick.itemID, -1);
  }
  if (purchaseCheckPanel && purchaseCheckPanel->isFromCosmetic) ReturnFromPurchase();
}

void CharacterCustomisationPanel::ReturnFromPurchase() {
  topPanel->ClosePage();
  page->OpenPage();
  // An item that was tried on but not bought disappears from the avatar here.
  ApplyCurrentAvatar();
}

}  // namespace potluck
