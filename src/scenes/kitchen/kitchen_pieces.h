#pragma once

// The kitchen's pieces of a match screen. Each makes a child of `parent` that fills it, unless it says otherwise.
#include <string>

#include "engine/ui/node.h"

namespace potluck::scenes {}  // namespace potluck::scenes

namespace potluck {

class AccelerometerUI;
class Bin;
class CharacterSlot;
class ChatManagerScript;
class CustomerSlot;
class LevelEvents;
class PlayerTable;
class SlotUI;
class TipsPanel;

}  // namespace potluck

namespace potluck::scenes {

inline constexpr float kSlotSize = 484.4f;

// Ingredients, tools, orders, effects, bubbles and tips, by the names under which the data assets ask for them.
void DefineKitchenTemplates();

// Slots, for a parent of kSlotSize squared, which may be scaled. A slot's frame is its child "Frame".
SlotUI& BuildSlot(Node parent, std::string name);
SlotUI& BuildPickSlot(Node parent, int index);  // "Pick Slot <index>", with the slot id -1 - index

// Tables, for a parent of two slots by two.
PlayerTable& BuildLocalTable(Node parent);             // four slots
PlayerTable& BuildRemoteTable(Node parent, int seat);  // unseen until it is peeked at; build it over the local one
struct PanningTable {
  PlayerTable& table;  // with eight slots, of which the solo controller keeps as many as the level has
  AccelerometerUI& panning;
};
PanningTable BuildPanningTable(Node parent);

Bin& BuildBin(Node parent, PlayerTable& localTable);  // 170 by 170

// A chef of 300 by 440 with the name and the free slots in the lowest 130, and bubbles in the 170 above.
CharacterSlot& BuildChef(Node parent, std::string name, bool isLocal);
CustomerSlot& BuildCustomer(Node parent, int index);  // 300 by 300; hidden until an order brings it

// These cover the screen; `parent` is its safe area. Each sorts itself above the tables.
void BuildTouchManager(Node parent);
void BuildSendController(Node parent, PlayerTable& localTable);
void BuildHints(Node parent, PlayerTable& localTable, Bin& bin);
Object& BuildRecipePopUp(Node parent);      // for the board's RecipePopUp
ChatManagerScript& BuildChat(Node parent);  // with the switch for automatic requests, "Auto Request"
void BuildSoloChat(Node parent);
TipsPanel& BuildTips(Node parent, Bin& bin);  // not for the tutorial

// Gives the hub's hooks for drags, tools, orders, passes and pokes their sounds. The match's phases are not among them.
void WireKitchenEvents(LevelEvents& events, Bin* bin);

// For the level selection in the main scene.
void BuildMissionTips(Node parent);

}  // namespace potluck::scenes
