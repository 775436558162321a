/*
 * Builds the settings sheet with its dialogs, the region page, and the short set of switches for a
 * match. The builders make the widgets, store them in the Settings component and send clicks and
 * changes to its methods. That component must therefore exist before the sections are built.
 * Dialogs go among the scene's popups and not into the scrolling list. The region page and the
 * match's switches have components of their own and do not touch Settings.
 */
#include "engine/ui/toggle.h"
#include "foundation/aids/version_number.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "scenes/notices/notice_pages.h"
#include "scenes/settings/settings_pages.h"
#include "screens/notices/connection_notices.h"
#include "screens/notices/facebook_migration_page.h"
#include "screens/settings/link_buttons.h"
#include "screens/settings/option_panels.h"
#include "screens/settings/settings.h"
#include "services/ads/ads_manager.h"
#include "services/login/play_fab_auth_service.h"

namespace potluck::scenes {
namespace {

constexpr char kStorePage[] = "market://details?id=game.potluck";
constexpr char kSupportAddress[] = "help@potluck.example";
constexpr char kPrivacyPage[] = "https://potluck.example/privacy";

// Looks a text up under the settings' prefix: "Reset" becomes the term "Settings/Reset".
Term SettingTerm(std::string_view name) { return Term(Format("Settings/{}", name)); }

Node Section(Node list, const char* name) { return kit::Card(list, name).Gap(8).Padding({32, 20}); }

// An icon and a title, with room for a control on the right.
Node Line(Node parent, const char* name, const char* icon) {
  // The name is both the node's name and the key of its title, so a line renamed here needs a term
  // of the new name.
  Node line = parent.Row(name, 20).Height(kit::kTouchSize);
  kit::Icon(line, "Icon", icon, 76);
  // The title starts from a width of 1 and grows into what the row has left, which pushes the
  // control to the right end.
  kit::Body(line, "Title", SettingTerm(name)).Width(1).Grow().Align(kLeft);
  return line;
}

// Its toggle is on for "muted", but it is lit for "sounding", as players expect.
Toggle& MuteSwitch(Node parent, const char* name, const char* icon) {
  Toggle& toggle = kit::Switch(Line(parent, name, icon), "Switch").Get<Toggle>();
  // Only the pictures change places. The value passed to onValueChanged stays as it was, so a
  // listener gets true for "muted".
  std::swap(toggle.onMark, toggle.offMark);
  return toggle;
}

// A value between two arrows. Gives its label.
Node Stepper(Node parent, float width, Callback<> previous, Callback<> next) {
  // The value in the middle has no text yet: the caller stores the returned label in its
  // component. The two callbacks carry their direction with them, so the stepper knows nothing of
  // what it steps through.
  Node row = parent.Row("Stepper", 8).Size(width, kit::kTouchSize);
  kit::IconButton(row, "Previous", "back", kit::Gold).OnClick(std::move(previous));
  Node value = kit::Body(row, "Value").Width(1).Grow();
  kit::IconButton(row, "Next", "next", kit::Gold).OnClick(std::move(next));
  return value;
}

Node SmallButton(Node parent, const char* name, kit::Tone tone) {
  return kit::Button(parent, name, tone, SettingTerm(name), kit::kBodyText).Height(kit::kTouchSize);
}

void BuildSound(Node card, Settings& settings) {
  settings.bgmMuteToggle = MuteSwitch(card, "Music", "music");
  settings.sfxMuteToggle = MuteSwitch(card, "Sounds", "sound");
  settings.vibrationToggle = MuteSwitch(card, "Vibration", "vibration");
  settings.bgmMuteToggle->onValueChanged.Wire(settings, &Settings::MuteBGM);
  settings.sfxMuteToggle->onValueChanged.Wire(settings, &Settings::MuteSfx);
  settings.vibrationToggle->onValueChanged.Wire(settings, &Settings::SetVibration);
}

void BuildDevice(Node card, Settings& settings) {
  constexpr float kWidth = 570;
  // A language is stepped by a number, -1 or 1, but a region by a flag, false for the previous one
  // and true for the next.
  settings.languageText = Stepper(Line(card, "Language", "info"), kWidth, {settings, &Settings::SelectLanguage, -1},
                                  {settings, &Settings::SelectLanguage, 1});
  settings.regionText = Stepper(Line(card, "Region", "globe"), kWidth, {settings, &Settings::SelectRegion, false},
                                {settings, &Settings::SelectRegion, true});

  // The order of this list is a rule: a tab's position is the mode passed to SetPowerMode, so High
  // is 0, Medium 1 and Low 2.
  const std::vector<kit::Tab> modes =
      kit::Tabs(Line(card, "Graphics", "star"), "Modes",
                {{"High", SettingTerm("High")}, {"Medium", SettingTerm("Medium")}, {"Low", SettingTerm("Low")}});
  // The row around the tabs is reached through the first of them, and gets the width of the
  // steppers above.
  modes.front().button.Parent().Width(kWidth);
  for (int mode = 0; mode < Count(modes); ++mode) {
    modes[mode].button.OnClick(settings, &Settings::SetPowerMode, mode);
    // Pushed in the same order as the modes, so that an index means the same in both.
    settings.powerModeButtons.push_back(modes[mode].selected);
  }
}

// The switch flips the consent; the question mark explains it first.
void BuildAdConsent(Node card, Node popups, Settings& settings) {
  // The dialog and the switch are two ways to the same consent. The dialog's answers go to
  // PersonalizedAdsPopup, the switch goes to Settings.
  auto dialog = kit::Dialog(popups, "AdConsent", SettingTerm("Ads"), kit::Secondary);
  auto& consent = dialog.root.Add<PersonalizedAdsPopup>();
  kit::Body(dialog.body, "Text", SettingTerm("Ads_Text"));
  Node answers = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(answers, "No", kit::Quiet, Term("Common/No"))
      .OnClick(consent, &PersonalizedAdsPopup::NoClicked)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Button(answers, "Yes", kit::Primary, Term("Common/Yes"))
      .OnClick(consent, &PersonalizedAdsPopup::YesClicked)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
  // Closing the page makes Settings show the consent again. The buttons therefore give their
  // answer first and close second; the other way round, the switch could show the old choice.
  dialog.page.ClosePageEvent.Wire(settings, &Settings::ShowPersonalizedAds);

  Node line = Line(card, "Ads", "video");
  kit::IconButton(line, "Explain", "help").OnClick(dialog.page, &UI_PageBase::OpenPage);
  Toggle& toggle = kit::Switch(line, "Switch").Get<Toggle>();
  toggle.onValueChanged.Wire(settings, &Settings::TogglePersonalizedAds);
  // The exchange takes both marks away from the toggle and leaves it null ones. From then on a
  // press no longer swaps the pictures by itself, and Settings decides which one shows.
  settings.personalizedAdsOn = std::exchange(toggle.onMark, nullptr);
  settings.personalizedAdsOff = std::exchange(toggle.offMark, nullptr);
}

// One page serves two cases. FBIsNotMine opens it with the choice of a backup, FBReadyToLink opens
// it through OpenWithoutCloud. The title, the text and the button that concern the backup are
// handed to the component for that reason.
void BuildBackupPage(Node popups, Settings& settings) {
  auto dialog = kit::Dialog(popups, "Backup", "", kit::Secondary);
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  auto& backup = dialog.root.Add<FacebookMigrationPage>();
  backup.titleText = dialog.title;
  backup.descBox = kit::Body(dialog.body, "Found", SettingTerm("Backup_Found_Text"));
  // UseFacebook gets true for taking over the backup, and false from the other button for keeping
  // what is on this device.
  backup.cloudBtn = kit::Button(dialog.body, "UseBackup", kit::Secondary, SettingTerm("Use_Backup"))
                        .OnClick(settings, &Settings::UseFacebook, true)
                        .OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Body(dialog.body, "Text", SettingTerm("Backup_Text"));
  kit::Button(dialog.body, "KeepThis", kit::Primary, SettingTerm("Back_Up_This"))
      .OnClick(settings, &Settings::UseFacebook, false)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
  settings.FBIsNotMine.Wire(backup, &FacebookMigrationPage::Open);
  settings.FBReadyToLink.Wire(backup, &FacebookMigrationPage::OpenWithoutCloud);
}

void BuildAccountLink(Node card, Node popups, Settings& settings) {
  Node line = Line(card, "Backup", "player");
  Node link =
      SmallButton(line, "Link", kit::Secondary).Width(300).Grow(0).OnClick(settings, &Settings::LoginWithFacebook);
  Node linked = kit::Pill(line, "Linked", kit::kSand).Width(300);
  kit::Icon(linked, "Check", "check", 52);
  kit::Body(linked, "Label", SettingTerm("Linked")).OneLine();
  // The button to link comes first, the pill for "linked" second. Both are 300 wide, so either
  // fills the same place in the line.
  settings.FBButton = {link, linked};

  BuildBackupPage(popups, settings);
  auto already =
      BuildNotice(popups, "AlreadyLinked", SettingTerm("Linked"), "check", SettingTerm("Linked_Text"), kit::Primary);
  settings.FBAlreadyLinked.Wire(already.page, &UI_PageBase::OpenPage);
  auto failed = BuildNotice(popups, "LinkFailed", Term("Common/Error"), "warning", SettingTerm("Link_Failed"));
  settings.FBLinkFailed.Wire(failed.page, &UI_PageBase::OpenPage);
  // A login that fails and a link that fails share one notice. This event belongs to the login
  // service and not to Settings, so the page is added as a listener of its own.
  PlayFabAuthService::OnFacebookLoggedFailed.Add(failed.page, &UI_PageBase::OpenPage);
}

UI_PageBase& BuildRateDialog(Node popups) {
  auto dialog = kit::Dialog(popups, "RateDialog", SettingTerm("Rate_Title"), kit::Gold);
  Node stars = dialog.body.Row("Stars", 12);
  // Counting from 1 staggers the stars from left to right: the first gets 0.08, the third 0.24 and
  // the fifth 0.4.
  for (int i = 1; i <= 5; ++i) kit::PopIn(kit::Icon(stars, "Star", "star", 130), 0.08f * i);
  kit::Body(dialog.body, "Text", SettingTerm("Rate_Text"));
  auto& link = dialog.root.Add<ClickOpenURL>();
  link.url = kStorePage;
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "Later", kit::Quiet, SettingTerm("Later")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Button(buttons, "Rate", kit::Primary, SettingTerm("Rate"))
      .OnClick(link, &ClickOpenURL::OpenURL)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
  return dialog.page;
}

UI_PageBase& BuildResetDialog(Node popups) {
  auto dialog = kit::Dialog(popups, "ResetDialog", SettingTerm("Reset"));
  auto& reset = dialog.root.Add<ResetProgressUI>();
  // Erase does not close the dialog itself; it starts a check of the connection. With a connection
  // the dialog closes; without one the notice appears over it and the dialog stays, so the player
  // can try again.
  reset.OnConnected.Wire(dialog.page, &UI_PageBase::ClosePage);
  reset.OnNotConnected.Wire(InternetNotAccessible::ShowNoInternet);
  kit::Icon(dialog.body, "Icon", "warning", 180);
  kit::Body(dialog.body, "Text", SettingTerm("Reset_Text"));
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "Cancel", kit::Quiet, Term("Common/Cancel")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Button(buttons, "Erase", kit::Danger, SettingTerm("Erase"))
      .OnClick(reset, &ResetProgressUI::CheckInternetConnectivity);
  return dialog.page;
}

void BuildLinks(Node list, Node popups, Settings& settings) {
  Node links = list.Row("Links", 16);
  // The button below calls Settings::RateUs and does not open the dialog directly, so Settings
  // needs the page.
  settings.rateDialog = BuildRateDialog(popups);
  SmallButton(links, "Rate", kit::Gold).OnClick(settings, &Settings::RateUs);
  auto& mail = links.Add<ClickOpenEmail>();
  mail.email = kSupportAddress;
  SmallButton(links, "Support", kit::Quiet).OnClick(mail, &ClickOpenEmail::SendEmailWithUserID);
  auto& privacy = links.Add<ClickOpenURL>();
  privacy.url = kPrivacyPage;
  SmallButton(links, "Privacy", kit::Quiet).OnClick(privacy, &ClickOpenURL::OpenURL);

  // The dialog is built while the button is being wired, and its page is what the click opens.
  // Settings keeps the button itself.
  settings.resetProgressButton =
      SmallButton(list, "Reset", kit::Danger).OnClick(BuildResetDialog(popups), &UI_PageBase::OpenPage);

  Node smallPrint = list.Row("SmallPrint", 16);
  kit::Caption(smallPrint, "Version").Add<VersionNumber>();
  kit::Caption(smallPrint, "IdTitle", SettingTerm("Player_Id"));
  // Stored without text, since the id is not known while the page is built.
  settings.playfabID = kit::Caption(smallPrint, "PlayerId").PlainText();
}

// This page has its own label and its own SetRegionUI, apart from the region line in the settings
// sheet. The flag means the same in both: false for previous, true for next.
void BuildRegionPage(Node popups) {
  auto dialog = kit::Dialog(popups, "Region", SettingTerm("Region"), kit::Secondary);
  auto& region = dialog.root.Add<SetRegionUI>();
  kit::Icon(dialog.body, "Icon", "globe", 180);
  kit::Body(dialog.body, "Text", SettingTerm("Region_Text"));
  region.regionText = Stepper(dialog.body, 760, {region, &SetRegionUI::SelectRegion, false},
                              {region, &SetRegionUI::SelectRegion, true});
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

}  // namespace

// The sections stand in the list in the order of these calls. The account card is made here
// because the ad consent and the account link share it.
void BuildSettings(MainScene& scene) {
  auto sheet = kit::Sheet(scene.sheets, "Settings", SettingTerm("Title"));
  auto& settings = sheet.root.Add<Settings>();
  Node list = sheet.body.ScrollColumn("List", kit::kGap);
  BuildSound(Section(list, "Sound"), settings);
  BuildDevice(Section(list, "Device"), settings);
  Node account = Section(list, "Account");
  BuildAdConsent(account, scene.popups, settings);
  BuildAccountLink(account, scene.popups, settings);
  BuildLinks(list, scene.popups, settings);
  BuildRegionPage(scene.popups);
}

// The same inverted switches as in the settings sheet, wired to a component on the panel itself,
// so a match can use them without the sheet. Its listeners, too, get true when a switch is set to
// "muted".
Node BuildIngameOptions(Node parent) {
  Node panel = kit::Tile(parent, "Switches");
  auto& options = panel.Add<IngameOptions>();
  options.BgmToggle = MuteSwitch(panel, "Music", "music");
  options.SfxToggle = MuteSwitch(panel, "Sounds", "sound");
  options.VibrationToggle = MuteSwitch(panel, "Vibration", "vibration");
  options.BgmToggle->onValueChanged.Wire(options, &IngameOptions::ToggleBGM);
  options.SfxToggle->onValueChanged.Wire(options, &IngameOptions::ToggleSFX);
  options.VibrationToggle->onValueChanged.Wire(options, &IngameOptions::ToggleVibration);
  return panel;
}

}  // namespace potluck::scenes
