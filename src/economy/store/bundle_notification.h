#pragma once

#include "economy/store/active_bundle.h"
#include "engine/core/core.h"

namespace potluck {

class Image;
class LimitedBundleUI;
class Text;
class UI_PageBase;

// A badge for a limited bundle, until it runs out or is granted.
class BundleNotification : public Component {
 public:
  static inline StaticEvent<const ActiveBundle&> OnBundleNotifcationPressed;

  Ref<Image> bundleImage;
  Ref<Text> timer;
  Ref<Object> alertNotification;

  ActiveBundle thisActiveBundle;
  DateTime expireTime;
  bool initalised = false;

  void Init(const ActiveBundle& bundle, DateTime expiry);
  void OnNotificationPressed();

 private:
  void Awake() override;
  void Update() override;
  void Retire();
};

// Tells of a bundle that has just become active.
class BundleObtained : public Component {
 public:
  Ref<UI_PageBase> page;
  Ref<LimitedBundleUI> bundlePage;
  ActiveBundle thisBundle;

  void BundleManager_OnBundleActivated(const ActiveBundle& bundle);
  void SeeNow();
};

}  // namespace potluck
