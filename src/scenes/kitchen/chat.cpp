/*
 * Builds the chat through which a player asks for items or says a phrase, with a switch for
 * automatic requests and a notice dialog. BuildChat puts the manager on a node that stays active,
 * and the panel that opens and closes on a hidden child of it. Both sections come from
 * BuildSection and differ in the flags set afterwards. BuildSoloChat adds a ChatManagerSolo
 * without any of these parts.
 */
#include "foundation/layout/grid_adapters.h"
#include "foundation/sound/sfx_controller.h"
#include "kitchen/requests/auto_request_system.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/requests/chat_session.h"
#include "scenes/kit/pages.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

constexpr float kSheetWidth = 1000;
constexpr float kSheetPadding = 32;

void BuildChatItem(Node root) {
  auto& item = root.Add<ChatItem>();
  item.requestButton = root.Add<Button>();
  item.cancelSound = kit::Emitter(root, "cancel");
  root.Box("Tile", kit::kSand, 28).Outline(4, kit::kStone);
  Node selected = root.Box("Selected", kit::kYellow, 28).Outline(6, kit::kInk).Hidden();
  selected.Picture("Withdraw", "Kitchen/cross").Size(56).At(kTopRight, {-10, -10});
  item.selected = selected;
  item.image = root.Picture("Icon").Inset(10, 10, 10, 56);
  item.label =
      root.Label("Label", "", kit::kSmallText, kit::kInk).OneLine().Inset({12, 0}).Height(48).At(kBottom, {0, 10});
}

// Makes one card with a header and a grid. The session and its ItemsPanel sit on the same card,
// and the panel gets the item template and the grid that will hold the items, so the grid is empty
// when this returns.
ChatSession& BuildSection(Node sheet, const char* name, const char* title) {
  Node card =
      kit::Card(sheet, name).Width(kSheetWidth).Padding(kSheetPadding).Gap(16).At(kBottom, {0, 24}).BlocksPointer();
  auto& section = kit::PopIn(card).Add<ChatSession>();
  Node header = card.Row("Header", kit::kGap).Height(kit::kTouchSize);
  kit::Heading(header, "Title", Term(title)).OneLine().Align(kLeft).Grow();

  auto& panel = card.Add<ItemsPanel>();
  panel.exitButton = kit::IconButton(header, "Close", "close");
  panel.requestItemPrefab = DefineTemplate("Kitchen/ChatItem", BuildChatItem);
  Node grid = card.Grid("Items", 3, {300, 200}, 12).Align(kTop);
  auto& cells = grid.Add<GridLayoutDynamicCellSize>();
  // The grid takes the width left inside the card's padding: 1000 - 2 * 32 = 936.
  cells.gridSize = kSheetWidth - 2 * kSheetPadding;
  cells.cellAspectRatio = 0.75f;
  panel.requestHolder = grid;
  section._itemsPanel = panel;
  return section;
}

// The system stays awake on `home` while its switch is hidden with the panel.
void BuildAutoRequest(Node home, Node card) {
  auto& system = home.Add<AutoRequestSystem>();
  Node row = card.Row("Auto Request", kit::kGap).Height(kit::kTouchSize);
  system.autoRequestToggleButton = row.Add<Button>();
  // The emitters hang under `home` as well, so that hiding the panel does not silence them along
  // with the switch.
  system.confirmSound = kit::Emitter(home.Child("On"), "confirm");
  system.cancelSound = kit::Emitter(home.Child("Off"), "cancel");
  kit::Body(row, "Label", Term("Kitchen/Auto_Request")).Align(kLeft).Grow();

  // The system keeps the state, so only the switch's two looks are used.
  Node look = kit::Switch(row, "Switch").IgnoresPointer();
  // The press belongs to the button on the whole row. Left enabled, the toggle would keep a second
  // state of its own beside the system's.
  look.Get<Toggle>().SetEnabled(false);
  // The exchange moves each mark to the system and leaves null in the toggle, so the two cannot
  // set the same mark to different states.
  system.autoRequestEnabled = std::exchange(look.Get<Toggle>().onMark, nullptr);
  system.autoRequestDisabled = std::exchange(look.Get<Toggle>().offMark, nullptr);
}

UI_PageBase& BuildTooManyNotice(Node parent) {
  auto dialog = kit::Dialog(parent, "No Requests", Term("Kitchen/Busy_Title"), kit::Secondary);
  kit::Body(dialog.body, "Text", Term("Kitchen/Busy_Text"));
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "OK", kit::Quiet, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);

  Node shout = kit::Button(buttons, "Shout", kit::Special, Term("Game/Chat_Help"));
  auto& request = shout.Add<itemRequestScript>();
  request.phrase = "Help!";
  request.nonSelected_ItemSprite = shout.Picture("Calm", MoodFace(5)).Size(80).CenterAt(kTopRight, {-20, -10});
  request.Selected = kit::PopIn(shout.Picture("Loud", MoodFace(8)).Size(96).CenterAt(kTopRight, {-20, -10}));
  shout.Add<PointerHooks>().onEnter.Wire(request, &itemRequestScript::onSlotHover_Enter);
  // One press both makes the request and closes the notice.
  shout.OnClick(request, &itemRequestScript::requestThis).OnClick(dialog.page, &UI_PageBase::ClosePage);
  return dialog.page;
}

}  // namespace

ChatManagerScript& BuildChat(Node parent) {
  Node root = parent.Child("Chat Manager").Layer(kSheetLayer);
  auto& chat = root.Add<ChatManagerScript>();
  chat.OnConfirm.Wire([&chat, sound = kit::Sound("request")] {
    if (chat.Chat->activeSelf()) sound();  // not for the automatic requests, nor the AI chefs'
  });
  chat.OnExitChat_NoSelection.Wire(kit::Sound("back"));

  Node sheet = root.Child("Chat Panel").Hidden();
  chat.Chat = sheet;
  // The negative inset carries the shade 400 past the panel's edges, so that a press out there
  // leaves the chat too. The cards block the pointer, which keeps a press on them from counting as
  // one outside.
  Node outside = sheet.Box("Outside", kit::kShade.WithAlpha(0.25f)).Inset(-400);
  outside.OnClick(chat, &ChatManagerScript::exitChatbars_NoTarget).Get<Button>().sinks = false;

  ChatSession& requests = BuildSection(sheet, "Requests", "Kitchen/Ask_For");
  // The system's node goes directly under the root, outside the hidden panel, while its switch is
  // added to the card of the requests.
  BuildAutoRequest(root.Child("Automatic Requests"), requests.object());
  ChatSession& phrases = BuildSection(sheet, "Phrases", "Kitchen/Say");
  // These flags are what makes this section offer phrases, since it is otherwise built just like
  // the one for requests.
  phrases._hasIngredients = phrases._hasTools = false;
  phrases._hasText = true;
  chat.chatSessions = {requests, phrases};
  chat.requestNotAvaliable = BuildTooManyNotice(root);
  return chat;
}

void BuildSoloChat(Node parent) { parent.Child("Chat Manager").Add<ChatManagerSolo>(); }

}  // namespace potluck::scenes
