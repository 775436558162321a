#include "scenes/foundation/foundation_objects.h"

#include "foundation/common/pool_manager.h"
#include "foundation/data/data_base.h"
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

}  // namespace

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
