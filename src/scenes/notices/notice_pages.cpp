/*
 * Fills the scene's popups and notices layers with message dialogs. BuildNotice makes a plain one
 * and hands back its parts; the caller then adds a component to the dialog's root, keeps the
 * page's address or hooks an event to the page. The question about leaving the kitchen is put
 * together separately because it needs two answers. News and that question go under popups, while
 * trouble with rooms, the connection or saving goes under notices.
 */
#include "scenes/notices/notice_pages.h"

#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "scenes/main_scene.h"
#include "scenes/services/login_pages.h"
#include "screens/notices/connection_notices.h"
#include "screens/notices/event_news_page.h"
#include "screens/notices/leave_kitchen_confirmation_ui.h"
#include "screens/notices/patch_update_page.h"
#include "screens/notices/room_handling_canvas.h"

namespace potluck::scenes {
namespace {

// The Leave button and the page's back event both end in Confirmed, and only Stay ends in
// Cancelled, so a change to Confirmed affects both ways out.
void BuildLeaveKitchen(Node parent) {
  auto dialog = kit::Dialog(parent, "LeaveKitchen", Term("Notices/Leave_Kitchen"));
  auto& question = dialog.root.Add<LeaveKitchenConfirmationUI>();
  question.thisPage = dialog.page;
  dialog.page.BackPageEvent.Wire(question, &LeaveKitchenConfirmationUI::Confirmed);  // a second press of back says yes
  question.message = kit::Body(dialog.body, "Text", Term("Notices/Leave_Kitchen_Text"));
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "Stay", kit::Quiet, Term("Common/Stay"))
      .OnClick(question, &LeaveKitchenConfirmationUI::Cancelled);
  kit::Button(buttons, "Leave", kit::Danger, Term("Common/Leave"))
      .OnClick(question, &LeaveKitchenConfirmationUI::Confirmed);
}

void BuildRoomProblems(Node parent) {
  Node root = parent.Child("RoomProblems");
  // One name gives the node and both terms: "RoomIsFull" takes its title from "Notices/RoomIsFull"
  // and its text from "Notices/RoomIsFull_Text". The page member is a reference, so the address
  // taken here does not point into the temporary PageOf.
  const auto problem = [&](const char* name, const char* icon) {
    const std::string term = Format("Notices/{}", name);
    return &BuildNotice(root, name, Term(term), icon, Term(term + "_Text")).page;
  };
  auto& pages = root.Add<RoomHandlingCanvas>();
  pages.roomDoesNotExist = problem("RoomDoesNotExist", "help");
  pages.roomIsFull = problem("RoomIsFull", "player");
  pages.gameInProgress = problem("GameInProgress", "clock");
  pages.roomIsClosed = problem("RoomIsClosed", "lock");
  pages.roomError = problem("RoomError", "warning");
}

void BuildNews(Node parent) {
  auto event = BuildNotice(parent, "EventNews", Term("Notices/Harvest"), "Buildings/harvest",
                           Term("Notices/Harvest_Text"), kit::Gold);
  // Enlarges the picture from the 180 that BuildNotice sets to 520. It is looked up by name, so
  // "Icon" must stay the same in both places.
  Node(*event.body->Find("Icon")).Size(520);
  event.root.Add<EventNewsPage>();

  BuildNotice(parent, "PatchUpdate", Term("Notices/Updated"), "upgrade", Term("Notices/Updated_Text"), kit::Secondary)
      .root.Add<PatchUpdatePage>();
}

}  // namespace

kit::PageOf<UI_PageBase> BuildNotice(Node parent, std::string name, Term title, std::string_view icon, Term text,
                                     kit::Tone tone) {
  auto dialog = kit::Dialog(parent, std::move(name), std::move(title), tone);
  kit::Icon(dialog.body, "Icon", icon, 180);
  kit::Body(dialog.body, "Text", std::move(text));
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  return dialog;
}

void BuildNotices(MainScene& scene) {
  BuildNews(scene.popups);
  BuildLeaveKitchen(scene.popups);
  BuildRoomProblems(scene.notices);
  BuildNotice(scene.notices, "NoInternet", Term("Messages/Offline"), "globe", Term("Messages/Needs_Internet"))
      .root.Add<InternetNotAccessible>();
  BuildNotice(scene.notices, "OnlineUnavailable", Term("Messages/Offline"), "globe", Term("Notices/Online_Text"))
      .root.Add<InternetConnectionNotActive>();
  BuildConnectionLostPage(scene.notices);
  // A request for a room whose link was lost on the way: the player is back on the page that asked, to try again.
  auto linkLost =
      BuildNotice(scene.notices, "LinkLost", Term("Game/Disconnected"), "globe", Term("Lobby/Taken_Out_Text"));
  // This notice gets no component of its own: the event opens its page directly. The event belongs
  // to the class, not to an object, so no join page has to exist when this is wired.
  MultiplayerJoinRoomBase::OnLinkDropped.Add(&linkLost.page, &UI_PageBase::OpenPage);
  BuildNotice(scene.notices, "ServerTrouble", Term("Messages/Server_Trouble"), "warning",
              Term("Messages/Server_Cannot_Store"))
      .root.Add<ServerCannotStore>();
  BuildNotice(scene.notices, "WriteRefused", Term("Messages/Write_Refused"), "warning",
              Term("Messages/Write_Refused_Text"))
      .root.Add<WriteRefused>();
  BuildNotice(scene.notices, "SaveTrouble", Term("Messages/Save_Trouble"), "warning", Term("Messages/Save_Not_Kept"))
      .root.Add<SaveNotKept>();
}

}  // namespace potluck::scenes
