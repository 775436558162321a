#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "online/rooms/view.h"

namespace potluck {

class ActiveBoosterSlot;
class BoosterSlotScript;
class ConfirmLevelBoosterSlot;
class ConsumableBooster;

// The boosters that the players of a room have offered for the next match. All of them help everybody; each costs its
// owner one unit when the clock runs out. The booster page is on the same object.
class ActivateBooster : public rooms::View {
 public:
  static constexpr int kMaxActiveBoosters = 3;

  // Set by the scene.
  std::vector<Ref<BoosterSlotScript>> _boosterSlots;  // one for each booster of the catalogue
  std::vector<Ref<ActiveBoosterSlot>> _activeBoosterSlots;
  std::vector<Ref<ConfirmLevelBoosterSlot>> _confirmLevelActiveBoosters;

  const std::vector<ConsumableBooster*>& activeBoosters() const { return _activeBoosters; }
  const std::vector<ConsumableBooster*>& ThisPlayerActiveBoosters() const { return _thisPlayerActiveBoosters; }

  void OpenPage();
  void OfferBooster(ConsumableBooster& booster);
  void CancelBoosterOffer(ConsumableBooster& booster);
  void ResetActiveBoosters();

 private:
  void Awake() override;
  void Start() override { UpdateSlots(); }

  // Remote calls, buffered for those who join later.
  void AddOfferedBooster(const std::string& boosterID);
  void RemoveOfferedBooster(const std::string& boosterID);

  void WithdrawOwnOffers();
  void ApplyBoosts() const;
  void ConsumeOwnOffers();
  void UpdateSlots();
  void UpdateActiveBoosterSlots();

  std::vector<ConsumableBooster*> _activeBoosters;  // in the order of arrival; a kind may repeat
  std::vector<ConsumableBooster*> _thisPlayerActiveBoosters;
};

}  // namespace potluck
