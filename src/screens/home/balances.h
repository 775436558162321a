// The strip at the top of the menus: coins, gems and the player's level.
#pragma once

#include "engine/core/core.h"
#include "services/save/local_save_load.h"

namespace potluck {

class Currency;
class Image;
class Text;

// The coin and gem counters.
class DM : public Component {
 public:
  // Set by the scene.
  Ref<Text> homeCoinsUI, homeGemsUI;
  Currency* coins = nullptr;
  Currency* gems = nullptr;

 private:
  void Update() override;
};

// The experience bar. It grows towards the saved experience, and announces one level each time that it fills up.
class ExperienceUITopSection : public Component {
 public:
  // Set by the scene.
  Ref<Text> currentLevel;
  Ref<Image> fill;
  Hook PlayerLevelUpEvent;

 private:
  void Start() override { Init(); }
  void Update() override;

  void Init();
  float Progress();  // through the shown level; 1 or more once the player is past it
  void AnnounceLevel();
  void ShowLevel();

  // How far the bar has counted. It outlasts the scene, so that no level is announced twice or missed.
  static inline PerDevice<LocalSaveLoad::ExperienceLocalSaveLoad> cachedExp;
  static inline PerDevice<bool> initialized;
};

// Opens the page on its object for each new level.
class RankUpUI : public Component {
 public:
  Ref<Text> playerLevel;

 private:
  void Awake() override;
  void Show(int newLevel);
};

}  // namespace potluck
