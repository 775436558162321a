/*
 * Turns the ids a networked player carries into an outfit and puts it on the character with the
 * same index as the seat. The look-up goes through OutFitFromIds, so an id the catalogue lacks
 * still yields a part.
 */
#include "economy/cosmetics/avatar.h"
#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {

AvatarCosmeticSet CosmeticDB::OutFitOf(const PhotonCustomPlayer& player) const {
  return OutFitFromIds(player.thisHairVariantID, player.thisSkinVariantID, player.thisBodyVariantID,
                       player.thisBodySkinVariantID, player.thisFaceVariantID);
}

void CosmeticDB::ApplyAvatarsCosmetic(std::vector<Avatar>& characters) const {
  if (debugMode) Log::Info("ApplyAvatarsCosmetic");
  for (int seat = 0; seat < Count(characters); ++seat) {
    Avatar& character = characters[seat];
    const PhotonCustomPlayer* player = PhotonNetworkManager::PlayerAt(seat);
    // A seat without a player, or a character without a controller, is skipped and keeps the
    // outfit it had.
    if (!character.imageController || !player) continue;
    if (debugMode) Log::Info("Apply character to players {}", seat);
    character.cosmeticSet = OutFitOf(*player);
    character.imageController->ApplyCharacter(character.cosmeticSet);
  }
}

}  // namespace potluck
