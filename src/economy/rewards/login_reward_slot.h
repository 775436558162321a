#pragma once

#include <vector>

#include "economy/rewards/login_reward_db.h"
#include "economy/shop/bundle.h"
#include "engine/core/core.h"

namespace potluck {

class Image;
class LoginRewardUI;
class Text;

// One day on the login reward page.
class LoginRewardSlot : public Component {
 public:
  enum class State { NotYet, Collectable, Collected };

  struct ItemSlot {
    Ref<Image> icon;
    Ref<Text> quantity;
  };

  static inline StaticEvent<const Bundle::GrantedBundleItems&> OnItemGranted;

  // Set by the scene.
  std::vector<ItemSlot> itemSlots;  // each is shown, by its icon's parent, once it is filled
  Ref<Text> dayParameter;
  Ref<Object> exclusiveObj;
  std::vector<Ref<Object>> inactiveOverlays;  // on a collected day
  std::vector<Ref<Object>> activeOverlays;    // on the day that can be collected

  Sprite mainIcon;

  void Init(int number, LoginRewardData reward);
  bool WasCollected() const { return activeState == State::Collected; }
  void TryCollect();

 private:
  void SetActiveState(State state);
  void ShowRewards();
  void Collect();
  Bundle::GrantedBundleItems GrantRewards() const;

  int day = 1;
  LoginRewardData data;
  State activeState = State::NotYet;
  Ref<LoginRewardUI> ui;
};

}  // namespace potluck
