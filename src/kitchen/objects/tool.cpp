/*
 * A tool draws itself from its skin data, and the owner of its slot's table decides which skin
 * that is. Start applies the skin and puts the badges away, then waits for the boosters before one
 * badge is chosen. Sprites change through UpdateSkin, which the lid methods and timed flashes
 * call. A closed lid also locks the slot, so opening it or destroying the tool has to unlock it.
 */
#include "kitchen/objects/tool.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tips/tips_manager.h"
#include "kitchen/tools/tool_fuction.h"
#include "match/board/level_controller.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

constexpr int kSilverBadgeLevel = 15;
constexpr int kGoldBadgeLevel = 30;

}  // namespace

ToolData* Tool::toolData() const { return static_cast<ToolData*>(data); }
ToolFuction* Tool::toolFunction() const { return GetComponent<ToolFuction>(); }

void Tool::Awake() {
  if (showToolTipLevel_Button) showToolTipLevel_Button->onClick.Add(this, &Tool::ShowToolTip);
}

void Tool::OnEnable() { ++*toolApplyBooster; }

void Tool::Start() {
  SetSkinID(OwnersSkinID());
  DisableAllToolTipLevel();
  StartRoutine(LateStart());
}

void Tool::OnDestroy() {
  // A tool removed under a closed lid would leave the slot locked. If another tool has taken the
  // slot, the lock is that tool's and stays.
  if (slot && slot->currentTool == this) slot->locked = false;
}

void Tool::TriggerSpawnTypeEvent(SpawnType spawnType) {
  ObjectBaseClass::TriggerSpawnTypeEvent(spawnType);
  // Comes after the hooks, so a badge that one of them has switched on is put away again.
  if (toolTipHidden) SetActiveIfPresent(toolTipLevel, false);
}

// Skin.

int Tool::OwnersSkinID() const {
  const PhotonCustomPlayer* owner = slot && slot->table ? slot->table->player.get() : nullptr;
  return owner && data ? ElementOrDefault(owner->toolSkins, data->id) : 0;
}

void Tool::SetSkinID(int id) {
  skinID = data && InRange(toolData()->skins, id) ? id : 0;
  UpdateSkin(Picture::Idle);
}

ToolSkinData* Tool::GetThisSkin() const { return data ? toolData()->GetSkin(skinID) : nullptr; }

Sprite Tool::GetIconById(Picture picture) const {
  const ToolSkinData* skin = GetThisSkin();
  if (!skin) return {};
  switch (picture) {
    case Picture::Idle: break;
    case Picture::Secondary: return skin->GetSecondaryIcon();
    case Picture::Active: return skin->GetActiveIcon();
    case Picture::Burning: return skin->GetBurningIcon();
    case Picture::SecondaryBurning: return skin->GetSecBurningIcon();
  }
  return skin->GetIcon();
}

void Tool::UpdateSkin(Picture picture) {
  const ToolSkinData* skin = GetThisSkin();
  if (!image || !skin) return;

  Picture secondary = picture;
  // Normally Active goes to the main image and Secondary to the other. With updateSecondaryInstead
  // the main image stays and the secondary one gets Active. Burning changes both in either case.
  if (picture == Picture::Burning || !skin->updateSecondaryInstead) {
    image->sprite = GetIconById(picture);
    secondary = picture == Picture::Burning ? Picture::SecondaryBurning : Picture::Secondary;
  }
  if (secondaryImage) secondaryImage->sprite = GetIconById(secondary);
}

void Tool::UpdateSkinInSeconds(Picture original, Picture target, float seconds) {
  // An earlier flash must not end in the middle of this one and restore its own picture.
  timer_updateSkin.Stop();
  timer_updateSkin = StartRoutine(FlashPicture(original, target, seconds));
}

Routine Tool::FlashPicture(Picture original, Picture target, float seconds) {
  UpdateSkin(target);
  co_await Seconds(seconds);
  // Another picture set during the wait, such as the burning one, is kept.
  if (image && image->sprite == GetIconById(target)) UpdateSkin(original);
}

// Lid.

void Tool::CloseLid() {
  if (!slot) return;
  slot->locked = true;
  StartCookingEvent();
  if (slot->currentIngredient) slot->currentIngredient->DisableImageChild();
  UpdateSkin(Picture::Active);
}

void Tool::OpenLid() {
  if (!slot) return;
  slot->locked = false;
  StopCookingEvent();
  if (slot->currentIngredient) slot->currentIngredient->EnableImageChild();
  slot->HideOverheat();
  UpdateSkin(Picture::Idle);
}

// Level badge.

void Tool::ShowToolTip() {
  SetActiveIfPresent(toolTipLevel, false);
  if (TipsManager::instance && data) TipsManager::instance->ShowTool(toolData()->uniqueID);
}

void Tool::HideToolTip() {
  // Set even before the badge has been shown: LateStart reads it, so a tool used before the
  // boosters are done gets no badge then.
  showToolTip = false;
  if (toolTipHidden || !toolTipLevel) return;
  toolTipHidden = true;
  SetShown(toolTipLevel, false);
}

Routine Tool::LateStart() {
  co_await Until([] { return *LevelController::doneApplyBooster; });
  SetActiveIfPresent(toolTipLevel, showToolTip);
  SetupToolTipLevel();
}

void Tool::SetupToolTipLevel() {
  Log::Info("<color=red>SetupToolTipLevel</color> {}", *toolApplyBooster);
  // Counted off before the return below, so tools without a badge or data leave the count too.
  --*toolApplyBooster;
  if (!toolTipLevel || !data) return;

  // Boosts count towards the badge: level 13 with a boost of 2 makes 15 and takes the badge for 15
  // up, while 14 still takes the one for 1 up. The tool with id FC stays at 0.
  const int level = toolData()->uniqueID == "FC" ? 0 : toolData()->currentLevel().level + toolData()->boostLevel;
  const ToolTipLevel& badge = level >= kGoldBadgeLevel     ? toolTipLevelThirty
                              : level >= kSilverBadgeLevel ? toolTipLevelFifthteenUp
                              : level > 0                  ? toolTipLevelOneUp
                                                           : toolTipLevelZero;
  SetActiveIfPresent(badge.level_obj, true);
  if (badge.level_tmp) badge.level_tmp->text = std::to_string(level);
}

void Tool::DisableAllToolTipLevel() {
  for (const ToolTipLevel* badge :
       {&toolTipLevelZero, &toolTipLevelOneUp, &toolTipLevelFifthteenUp, &toolTipLevelThirty}) {
    SetActiveIfPresent(badge->level_obj, false);
  }
}

}  // namespace potluck
