/*
 * Builds the testers' cheat panel as a scrolling list of cards: giving items, the match, progress
 * and the device. The small helpers make a card, a labelled line, a button or an on/off pair, and
 * the Build functions combine them. State and actions live in DebugPanel: this code wires clicks
 * to its methods and stores the nodes, fields and lists in its members. DebugPanel sits on the
 * root node rather than on the sheet, which starts hidden behind the opener.
 */
#include "scenes/debug/debug_page.h"

#include "economy/items/consumables_db.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "foundation/data/data_base.h"
#include "foundation/panels/ui_controller_hide_all.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/debug/debug_aids.h"
#include "screens/debug/debug_panel.h"

namespace potluck::scenes {
namespace {

constexpr float kPanelWidth = 1000;
constexpr float kLabelWidth = 330;

// A control's name is both its node's name and the key of its wording, so renaming a control also
// changes which text it shows.
Term DebugTerm(std::string_view name) { return Term(Format("Debug/{}", name)); }

Node Section(Node list, const char* name) {
  Node card = kit::Card(list, name).Width(kPanelWidth).Gap(12).Padding({32, 20});
  kit::Heading(card, "Title", DebugTerm(name)).Align(kLeft);
  return card;
}

Node Line(Node parent, const char* name) {
  Node line = parent.Row(name, 16).Height(kit::kTouchSize);
  kit::Body(line, "Label", DebugTerm(name)).Width(kLabelWidth).Align(kLeft);
  return line;
}

Node Command(Node parent, const char* name, kit::Tone tone = kit::Secondary) {
  return kit::Button(parent, name, tone, DebugTerm(name), kit::kBodyText).Height(kit::kTouchSize);
}

// A row of commands that share the width.
Node Commands(Node parent, const char* name) { return parent.Row(name, 16).Height(kit::kTouchSize); }

// One face for "off", which turns it on, and one for "on", which turns it off.
void Switch(Node parent, const char* name, DebugPanel& panel, void (DebugPanel::*set)(bool), Ref<Object>& whileOff,
            Ref<Object>& whileOn) {
  // Both faces share one holder, and the on face starts hidden. A click only calls `set` with the
  // new state; nothing here swaps the faces, which is why both references are handed out.
  Node line = Line(parent, name);
  Node faces = line.Child("Faces").Grow();
  whileOff = Command(faces, "Off", kit::Quiet).Inset(0).OnClick(panel, set, true);
  whileOn = Command(faces, "On", kit::Primary).Inset(0).OnClick(panel, set, false).Hidden();
}

// A kind's row: which item, how many, and the button that gives them.
template <class T>
Ref<Object> GiveRow(Node parent, const char* name, DebugPanel& panel, std::vector<T*>& list, Ref<Dropdown>& choice,
                    Ref<InputField>& amount, void (DebugPanel::*give)(), std::vector<T*> items) {
  // The row starts hidden, and its reference goes back to the caller, so that the chosen kind's
  // row can be shown alone.
  Node row = parent.Row(name, 16).Height(kit::kTouchSize).Hidden();
  list = std::move(items);
  choice = kit::Choice(row, "Item").Grow();
  Node field = kit::Field(row, "Amount", DebugTerm("Amount")).Width(260);
  field.Get<InputField>().contentType = InputField::ContentType::Digits;
  amount = field;
  Command(row, "Give", kit::Primary).Width(200).Grow(0).OnClick(panel, give);
  return row;
}

Ref<InputField> NumberField(Node parent, const char* name, Wording placeholder = {}) {
  Node field = kit::Field(parent, name, std::move(placeholder)).Grow();
  field.Get<InputField>().contentType = InputField::ContentType::Digits;
  return field;
}

void BuildGive(Node list, DebugPanel& panel) {
  Node card = Section(list, "Give");
  // The same five kinds, in the same order, as the rows below; keep the two in step.
  panel.selectCurrencyList = {ItemType::Coin, ItemType::Gem, ItemType::UpgradeComponent, ItemType::ConsumableBooster,
                              ItemType::EXP};
  panel.selectCurrencyDropdown = kit::Choice(Line(card, "Kind"), "Kind").Grow();

  // Without a database the rows are still built, with empty lists.
  const DataBase* data = DataBase::instance;
  const ConsumablesDB* items = data ? data->consumablesDB : nullptr;
  // Makes a list of one, or an empty list for null. The element type must equal that of the
  // panel's list, because GiveRow deduces T from both arguments.
  const auto some = [](auto* item) { return item ? std::vector{item} : std::vector<decltype(item)>{}; };
  panel.giveSoftCurrency =
      GiveRow(card, "Coins", panel, panel.softCurrencyList, panel.softCurrencyDropdown, panel.softCurrencyAmountInput,
              &DebugPanel::GiveSoftCurrency, some(data ? data->coins : nullptr));
  panel.giveHardCurrency =
      GiveRow(card, "Gems", panel, panel.hardCurrencyList, panel.hardCurrencyDropdown, panel.hardCurrencyAmountInput,
              &DebugPanel::GiveHardCurrency, some(data ? data->gems : nullptr));
  // The conditional yields a new vector, so the panel holds its own copy of the list, though the
  // items it points to are the database's.
  panel.giveUpgradeComponent =
      GiveRow(card, "Components", panel, panel.upgradeComponentList, panel.upgradeComponentDropdown,
              panel.upgradeComponentAmountInput, &DebugPanel::GiveUpgradeComponent,
              items ? items->upgradeComponentDatas : std::vector<UpgradeComponent*>{});
  panel.giveConsumableBooster =
      GiveRow(card, "Boosters", panel, panel.consumableBoosterList, panel.consumableBoosterDropdown,
              panel.consumableBoosterAmountInput, &DebugPanel::GiveConsumableBooster,
              items ? items->consumableBoostersDatas : std::vector<ConsumableBooster*>{});
  panel.giveExp = GiveRow(card, "Experience", panel, panel.expList, panel.expDropdown, panel.expAmountInput,
                          &DebugPanel::GiveExp, some(data ? data->exp : nullptr));
}

void BuildMatch(Node list, DebugPanel& panel) {
  Node card = Section(list, "Match");
  // The panel names these buttons by what a press does, Switch by when they show:
  // editorModeButtonOn turns the mode on, so it is the face for off.
  Switch(card, "Editor_Mode", panel, &DebugPanel::SetEditorMode, panel.editorModeButtonOn, panel.editorModeButtonOff);
  Node duration = Line(card, "Duration");
  panel.gameDurationInput = NumberField(duration, "Seconds");
  Command(duration, "Set").Width(200).Grow(0).OnClick(panel, &DebugPanel::SetGameDuration);
  Switch(card, "Bots", panel, &DebugPanel::SetBot, panel.botButtonOn, panel.botButtonOff);
  // Despite its name, this method takes the wanted state as a bool, like the other setters given
  // to Switch.
  Switch(card, "Quick_Recipes", panel, &DebugPanel::TapToFinishRecipeInstantly, panel.tapToFinishRecipeButtonOn,
         panel.tapToFinishRecipeButtonOff);
  Node commands = Commands(card, "Commands");
  Command(commands, "Finish_Now", kit::Gold).OnClick(panel, &DebugPanel::FinishGameNow);
  Command(commands, "Fake_Room").OnClick(panel, &DebugPanel::StartFakeRoom);
  Command(commands, "Spectate").OnClick(panel, &DebugPanel::StartAsSpectator);
}

void BuildProgress(Node list, DebugPanel& panel) {
  Node card = Section(list, "Progress");
  Switch(card, "All_Levels", panel, &DebugPanel::SetUnlockAllLevels, panel.unlockAllLevelsTurnOn,
         panel.unlockAllLevelsTurnOff);
  Switch(card, "All_Cosmetics", panel, &DebugPanel::SetUnlockAllCosmetics, panel.unlockAllCosmeticsTurnOn,
         panel.unlockAllCosmeticsTurnOff);
  Node missions = Commands(card, "Missions");
  Command(missions, "Complete_Missions").OnClick(panel, &DebugPanel::CompleteAllMissions);
  Command(missions, "Reset_Cooldowns").OnClick(panel, &DebugPanel::ResetAllMissionsCoolDown);

  Switch(card, "Exhibition", panel, &DebugPanel::SetExhibitionMode, panel.exhibitionModeOn, panel.exhibitionModeOff);
  // This field has no button of its own; the panel only gets a reference to it.
  panel.exhiInput = NumberField(Line(card, "Idle"), "Seconds", DebugTerm("Seconds"));

  Node restart = Commands(card, "Restart");
  Command(restart, "Restart_Game", kit::Gold).OnClick(panel, &DebugPanel::RestartGame);
  Command(restart, "Reset_Progress", kit::Danger).OnClick(panel, &DebugPanel::ResetProgress);
  Command(card, "Delete_Files", kit::Danger).OnClick(panel, &DebugPanel::DeleteSavedData);
}

void BuildDevice(Node list, DebugPanel& panel) {
  Node card = Section(list, "Device");
  Node fingers = Line(card, "Finger");
  // Spelling out the first pair fixes the element type, and the bare braces after it convert to
  // that. The number is what FingerVersionChange receives: 0, 1 or 2.
  for (const auto& [name, version] : {std::pair{"None", 0}, {"Left", 1}, {"Right", 2}}) {
    Command(fingers, name, kit::Quiet).OnClick(panel, &DebugPanel::FingerVersionChange, version);
  }
  Command(card, "Unload_Assets", kit::Quiet).OnClick(panel, &DebugPanel::UnloadUnusedAssets);

  // What the last import of the design data could not match.
  auto& sync = card.Add<DebugSync>();
  sync.debugLogtext = kit::Caption(card, "Import_Errors").PlainText().Align(kLeft);
  Command(card, "Clear_Log", kit::Quiet).OnClick(sync, &DebugSync::ClearLog);
}

// Two pointing fingers, one per hand, that show where a recording's mouse presses.
void BuildFingers(Node root) {
  auto& display = root.Add<FingerDisplay>();
  const auto finger = [&](const char* name, float turn) {
    Node holder = root.Child(name).Size(kit::kTouchSize);
    // The shift and turn are on the picture, so the holder that FingerDisplay is given stays
    // upright and unmoved.
    Node picture = kit::Icon(holder, "Hand", "Kitchen/finger", 170).Move(40, -80).Rotate(turn);
    AddPanel(picture, PanelMotion::Pop);
    holder.Add<UI_Controller_Hide_All>();
    return holder;
  };
  display.CenterPoint = finger("Finger 1", 20);
  display.CenterPoint_2 = finger("Finger 2", -20);

  // It ignores the pointer so that it cannot swallow the press it marks, and its centred pivot
  // puts its middle on the position it is given.
  Node marker = root.Box("Touch", kit::kShade, 60).Size(kit::kTouchSize).Pivot(kCenter).IgnoresPointer().Hidden();
  root.Add<TouchVisualiser>().touchVisual = marker;
}

}  // namespace

void BuildDebugPanel(MainScene& scene) {
  Node root = scene.root.Child("Debug").Layer(kit::kDebugLayer);
  auto& panel = root.Add<DebugPanel>();
  // A missing database is allowed, and cosmeticDB then keeps its default.
  if (const DataBase* data = DataBase::instance) panel.cosmeticDB = data->cosmeticsDB;

  // Above the log console's tab, clear of the kitchen's edges.
  Node opener =
      root.Box("DebugTab", kit::kShade, 14).Size(64, 96).At(kLeft, {-8, 260}).OnClick(panel, &DebugPanel::ButtonOpen);
  kit::Icon(opener, "Icon", "star", 44);
  panel.button = opener;

  Node sheet = root.Child("DebugPanel").Hidden();
  panel.panel = sheet;
  auto& note = sheet.Add<DebugScript>();  // so that a tester's log shows when the cheats were at hand
  note.onEnable_onDisable = true;
  note.debug_text = "Debug panel";
  kit::Wall(sheet);
  Node safe = sheet.SafeChild().AsColumn(kit::kGap).Padding(kit::kMargin);
  Node header = safe.Row("Header", kit::kGap).Height(kit::kTouchSize);
  kit::Outlined(header, "Title", DebugTerm("Title")).Align(kLeft).Grow();
  kit::IconButton(header, "Close", "close").OnClick(panel, &DebugPanel::ClosePanel);
  Node list = safe.ScrollColumn("Sections", kit::kGap);
  // The node around the list takes the height left below the header; the list itself may be longer
  // and scroll inside it.
  list.Parent().Grow();
  BuildGive(list, panel);
  BuildMatch(list, panel);
  BuildProgress(list, panel);
  BuildDevice(list, panel);
  // The fingers hang from the root, beside the sheet, so closing the sheet does not hide them, and
  // they let presses through to what lies beneath.
  BuildFingers(root.Child("Fingers").IgnoresPointer());
}

}  // namespace potluck::scenes
