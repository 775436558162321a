#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class CharacterSlot;
class Text;
class TipsPanel;
class UI_PageBase;

// The match screen around the tables: it gives each seated player an avatar, takes the warm-up confirmation, and holds
// the panels that others show and hide.
class UI_container : public Component {
 public:
  // Set by the scene.
  bool debugMode = false;
  std::vector<Ref<Object>> characterParents;  // the rows; each avatar has its own holder in one
  Ref<CharacterSlot> localPlayerCharacters;
  std::vector<Ref<CharacterSlot>> inGameCharacters{6};  // by seat, once they are linked
  Ref<Object> emptyCharacterSlot;
  Ref<Object> dummyCharacterSlot;      // fills the row for fewer than three players
  std::vector<Ref<Object>> delayShow;  // appear just after the warm-up has begun
  Ref<Object> fullTable;
  Ref<Object> optionPanel;
  std::vector<Ref<Text>> howManyReadyPrep;
  Ref<TipsPanel> tipsPanel;
  Ref<Object> scoringPanel;
  Ref<UI_PageBase> endGamePage;

  // Avatars.
  void LinkCharactersToPlayers();
  void LinkCharacterToPlayer(int id);
  void CheckAvaterOneRow();
  void SwitchAvatarPosition(int from, int to);

  void WarmUpReady();
  void Reset();
  // Bound to the display's enable event; not the component's own OnEnable.
  void OnEnabled() { SetDelayedShown(false); }  // NOLINT(bugprone-virtual-near-miss)
  void SetDelayedShown(bool shown);

 private:
  void Awake() override;

  void InsertLocalCharacter(int seats);
  Routine LinkOnceLocalPlayerExists();
};

}  // namespace potluck
