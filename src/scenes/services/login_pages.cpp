/*
 * Builds the sign-in dialog and the pages that tell of a lost connection. The sign-in dialog opens
 * when the authentication service asks for it, and closing it unsigned falls back on the silent
 * login. The other pages show that a login is being repeated or that the network is gone, and
 * offer to cancel or reload. A development build adds a shortcut to the dialog and, if the
 * settings name an account, a quick login.
 */
#include "scenes/services/login_pages.h"

#include "engine/core/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "foundation/data/data_base.h"
#include "scenes/kit/pages.h"
#include "screens/debug/debug_aids.h"
#include "screens/notices/connection_notices.h"
#include "screens/settings/play_fab_ui.h"
#include "services/login/authentication.h"

namespace potluck::scenes {
namespace {

// Pressed during the splash, it keeps the device's login from getting there first.
void AddLoginShortcut(Node parent, const kit::PageOf<UI_PageBase>& panel) {
  kit::IconButton(parent, "OpenLogin", "player")
      .At(kTopRight, {-kit::kMargin, -kit::kMargin})
      .OnClick([] { PlayFabAuthService::SetAuthType(Authtypes::None); })
      .OnClick(panel.page, &UI_PageBase::OpenPage);
}

// The developer's test account, where their settings name one.
void AddQuickLogin(const kit::PageParts& dialog, const PlayFabUI& form, Node signIn) {
  const GameSetting* settings = LoadAsset<GameSetting>("GameSetting");
  // Without settings or an address there is no button, and the dialog looks as it does for
  // players.
  if (!settings || settings->quickLoginEmail.empty()) return;
  auto& quick = dialog.root.Add<QuarnQuickLogIn>();
  quick.email = settings->quickLoginEmail;
  quick.pw = settings->quickLoginPassword;
  // Works on the form's own fields and button, so those have to exist before this is called.
  quick.emailInput = form.usernameInput;
  quick.pwInput = form.passwordInput;
  quick.LoginButton = signIn.Get<Button>();
  Node button = kit::Button(dialog.body, "TestAccount", kit::Quiet, Term("System/Test_Account"));
  quick.tick = kit::Icon(button, "Tick", "check", 60).At(kRight, {-30, 0});
  button.OnClick(quick, &QuarnQuickLogIn::QuickLogIn);
}

}  // namespace

PlayFabUI& BuildLoginPanel(Node parent) {
  // Made before the dialog, so that the dialog covers it. Outside development builds it stays
  // empty.
  Node opener = parent.SafeChild("LoginCorner");
  auto dialog = kit::Dialog(parent, "Login", Term("System/Sign_In"), kit::Secondary);
  auto& panel = dialog.root.Add<PlayFabUI>();
  panel.usernameInput = kit::Field(dialog.body, "Email", Term("System/Email"));
  panel.usernameInput->contentType = InputField::ContentType::Email;
  panel.passwordInput = kit::Field(dialog.body, "Password", Term("System/Password"));
  panel.passwordInput->contentType = InputField::ContentType::Password;
  // The dialog closes right after the login has been requested, without waiting for the answer.
  Node signIn =
      kit::Button(dialog.body, "SignIn", kit::Primary, Term("System/Sign_In"))
          .OnClick([] { Authentication::instance->UsernamePasswordLogin(); })  // the first one, also after a reload
          .OnClick(dialog.page, &UI_PageBase::ClosePage);
  // The cross needs the second handler because closing alone would leave the player without any
  // login. It is skipped when one is already in place, for instance when the dialog was opened
  // from the corner afterwards.
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage).OnClick([] {
    if (!Authentication::loggedIn) PlayFabAuthService::Instance().Authenticate(Authtypes::Silent);
  });

  PlayFabAuthService::OnDisplayAuthentication.Add(dialog.page, &UI_PageBase::OpenPage);
  // Comes last, since the quick login takes over both fields and the button.
  if (App::IsDevelopmentBuild()) {
    AddLoginShortcut(opener, dialog);
    AddQuickLogin(dialog, panel, signIn);
  }
  return panel;
}

// Has no cross: Cancel is the way out offered here. It only tells Authentication, so closing the
// page is not this button's work. The caller gets the page to open and close it.
UI_PageBase& BuildReconnectingPage(Node parent) {
  auto dialog = kit::Dialog(parent, "SigningInAgain", Term("System/Signing_In"), kit::Secondary);
  kit::Spinner(dialog.body);
  kit::Button(dialog.body, "Cancel", kit::Quiet, Term("Common/Cancel")).OnClick([] {
    Authentication::instance->CancelReconnectionToPlayFab();
  });
  return dialog.page;
}

void BuildOfflineBanner(Node parent) {
  auto banner = kit::Page(parent, "OfflineBanner");
  banner.root.Layer(SortingLayer::kAlert +
                    1);  // it tells of the same thing as the alert that it comes with: not dimmed
  banner.root.Add<NoInternetConnection>();
  // Hangs from the top edge, lowered by the height of the top bar so as not to cover it.
  Node pill = kit::Pill(banner.body, "Pill").Width(560).At(kTop, {0, -kit::kTopBarHeight});
  kit::Icon(pill, "Icon", "warning", 64);
  kit::Body(pill, "Label", Term("Messages/Offline")).OneLine().Grow();
}

// Leaves the player the choice: reload the game, or close the page and stay where they are.
void BuildConnectionLostPage(Node parent) {
  auto dialog = kit::Dialog(parent, "ConnectionLost", Term("Messages/Offline"));
  kit::Icon(dialog.body, "Icon", "globe", 180);
  kit::Body(dialog.body, "Advice", Term("Messages/Connection_Lost_Advice"));
  // Placed on the dialog's root so that the button below has a ReloadGame to call.
  auto& notice = dialog.root.Add<NoInternetConnection>();
  kit::Button(dialog.body, "Reload", kit::Primary, Term("System/Reload_Game"))
      .OnClick(notice, &NoInternetConnection::ReloadGame);
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

}  // namespace potluck::scenes
