/*
 * Dresses the character in the saved outfit: once the save has loaded, it applies the outfit and
 * shows the object, then Update compares worn and saved outfits each frame and applies the saved
 * one again when they differ.
 */
#include "screens/home/home_avatar_ui.h"

#include "economy/cosmetics/avatar_image_controller.h"
#include "services/save/local_save_load.h"

namespace potluck {

void HomeAvatarUI::Awake() { LocalSaveLoad::OnSaveDataLoaded.Add(this, &HomeAvatarUI::OnSaveDataLoaded); }

void HomeAvatarUI::OnSaveDataLoaded() {
  ApplyStart();
  DelayApply();
  object().SetActive(true);
}

void HomeAvatarUI::Update() {
  // The flag holds this back until ApplyStart, as the comparison reads the save data.
  if (startApplying) ApplyHomeCharacter();
}

void HomeAvatarUI::StoreOutLook() { outLook = LocalSaveLoad::data->currentOutLook; }

void HomeAvatarUI::DelayApply() {
  if (!avatarImageController) avatarImageController = GetComponent<AvatarImageController>();
  StoreOutLook();
  avatarImageController->ApplyCharacter(outLook);
}

void HomeAvatarUI::ApplyHomeCharacter() {
  // No controller yet means nothing has been applied yet, so that case dresses the character too.
  if (!avatarImageController || outLook != LocalSaveLoad::data->currentOutLook) DelayApply();
}

}  // namespace potluck
