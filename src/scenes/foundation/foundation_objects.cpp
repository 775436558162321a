/*
 * Builds the service objects for localization, sound, haptics, texture quality, pooling, page
 * tracking and music, and the layer of icons that fly to the counters. AddSingle puts each service
 * on a new child of the parent it is given. The flying icons are three bursts that share one
 * template and one starting point, and differ in their target, their pictures and what they count.
 * BuildFlyingIcons reads the currencies from DataBase::instance, so the data base has to exist
 * before it runs.
 */
#include "scenes/foundation/foundation_objects.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "engine/ui/image.h"
#include "foundation/common/pool_manager.h"
#include "foundation/data/data_base.h"
#include "foundation/fly_to/currency_animation.h"
#include "foundation/fly_to/stars_animation.h"
#include "foundation/layout/screen_adapters.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_tracker.h"
#include "foundation/sound/bgm_handler.h"
#include "foundation/sound/sfx_controller.h"
#include "foundation/sound/sfx_pooler.h"
#include "foundation/sound/vibration_manager.h"
#include "scenes/kit/sounds.h"

namespace potluck::scenes {
namespace {

// Each has an object of its own, since a second copy destroys its whole object.
template <class T>
T& AddSingle(Object& parent, std::string name) {
  return parent.AddChild(std::move(name)).AddComponent<T>();
}

void BuildMusic(Object& parent) {
  auto& music = AddSingle<BGM_handler>(parent, "Music");
  // The emitters are children of the music object and so go when it goes. One name serves for both
  // the child and its emitter.
  const auto once = [&](const char* name) { return &kit::Emitter(music.object().AddChild(name), name); };
  const auto looped = [&](const char* name) {
    SfxController* emitter = once(name);
    emitter->loop = true;
    return emitter;
  };
  // The chosen level's theme replaces these two.
  music.loadingSFX = once("sushi_stinger");
  music.prepLoopSFX = looped("sushi_loop");
  music.prepAmbientSFX = once("kitchen_ambience");
  music.singleplayerGameLoopSFX = looped("match_long");
  music.multiplayerGameLoopSFX = looped("match_closing");
  music.gameBGM = {looped("match_150"), looped("match_120"), looped("match_90"), looped("match_75")};
  music.gameEndSFX = looped("score_board");
  music.lobbyBGMSFX = looped("lobby");
}

// Each burst stays quiet until something is gained.
template <class T>
T& Burst(Node layer, std::string name, const Template& iconTemplate, Node from, Node to) {
  // The burst covers the whole layer, so it must let the pointer through, or the menus under it
  // could not be tapped.
  auto& burst = layer.Child(std::move(name)).Inset(0).IgnoresPointer().Add<T>();
  burst.from = from;
  burst.to = to;
  burst.iconTemplate = iconTemplate;
  burst.maxAmountToSpawn = 30;
  burst.totalSpawnTime = 0.6f;
  burst.translationTime = 0.8f;
  // The keys run from 0 to 1, not in seconds: the scale starts at 0.4, overshoots to 1.2 at a
  // quarter, is back at 1 by 0.85 and ends at 0.6.
  burst.scaleCurve = Curve::Straight({{0, 0.4f}, {0.25f, 1.2f}, {0.85f, 1}, {1, 0.6f}});
  return burst;
}

}  // namespace

void BuildFlyingIcons(Node layer, Node coinIcon, Node gemIcon, Node starIcon) {
  Node icons = layer.Child("FlyingIcons").Inset(0).IgnoresPointer();
  // A node without size, so that the start is a point: the middle of the layer.
  Node middle = icons.Child("Middle").Size(0).CenterAt(kCenter);
  // The picture is the template's root itself, so the image and the component that refers to it
  // sit on one object.
  const Template icon = DefineTemplate("FlyingIcon", [](Object& root) {
    Node picture = Node(root).Size(72);
    picture.Add<TranslationAnimationObject>().icon = picture.Add<Image>();
  });

  auto& coins = Burst<CurrencyAnimation>(icons, "Coins", icon, middle, coinIcon);
  coins.currency = DataBase::instance->coins;
  coins.sprite = "Icons/coin";
  auto& gems = Burst<CurrencyAnimation>(icons, "Gems", icon, middle, gemIcon);
  gems.currency = DataBase::instance->gems;
  gems.sprite = "Icons/gem";
  auto& stars = Burst<StarsAnimation>(icons, "Stars", icon, middle, starIcon);
  stars.goldStarSprite = "Icons/star";
  stars.amberStarSprite = "Icons/star_amber";
  stars.purpleStarSprite = "Icons/star_purple";
}

void BuildLastingFoundation(Object& parent) {
  AddSingle<Localization>(parent, "Localization");
  AddSingle<SfxPooler>(parent, "SoundPool");
  AddSingle<VibrationManager>(parent, "Vibration").gameSetting = LoadAsset<GameSetting>("GameSetting");
  AddSingle<TextureQualityManager>(parent, "TextureQuality");
}

void BuildMainFoundation(Object& parent) {
  AddSingle<PoolManager>(parent, "Pools");
  AddSingle<UI_PageTracker>(parent, "PageTracker");
  BuildMusic(parent);
}

}  // namespace potluck::scenes
