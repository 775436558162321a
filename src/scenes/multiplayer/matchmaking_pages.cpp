/*
 * Builds the solo, party and online ways into a room and ties them to pages that other builders
 * make. BuildMatchmaking works in two phases: it makes its own pages and the loading pages at
 * once, then leaves a callback with WhenBuilt that looks up the room's lobby, the problem pages,
 * the level choice and the onboarding. RoomPages and RoomProblems hold what was found, and wire it
 * to the three ways in and to the rows of the online list.
 */
#include "scenes/multiplayer/matchmaking_pages.h"

#include "engine/ui/input_field.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "multiplayer/matchmaking/online_entry.h"
#include "multiplayer/matchmaking/online_lobby_page.h"
#include "multiplayer/matchmaking/recent_restaurant_script.h"
#include "multiplayer/matchmaking/solo_host_page.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/levels/level_select_page.h"
#include "screens/notices/room_handling_canvas.h"
#include "screens/onboarding/meta_onboarding.h"
#include "screens/settings/option_panels.h"

namespace potluck::scenes {
namespace {

constexpr float kEntryHeight = 220;
constexpr float kPipSize = 64;
constexpr int kRecentRows = 1;  // the save keeps one recent host

// What every way into a room opens once it has a seat: the room's lobby and its top bar. Their builders make them;
// without them the way in ends where it began.
struct RoomPages {
  Ref<UI_PageBase> lobby, topBar;

  static RoomPages Of(const MainScene& scene) {
    RoomPages pages;
    // The page may sit on the lobby's own object or on one above it; the object itself is tried
    // first.
    if (const RoomLobbyPage* lobby = scene.Find<RoomLobbyPage>()) {
      pages.lobby = lobby->GetComponent<UI_PageBase>() ? lobby->GetComponent<UI_PageBase>()
                                                       : lobby->GetComponentInParent<UI_PageBase>();
    }
    if (const TopPanel* top = scene.Find<TopPanel>()) pages.topBar = top->thisPage;
    return pages;
  }

  void OpenOnSuccess(MultiplayerJoinRoomBase& way) const {
    // Hosting and searching lead to the same room pages, so two hooks times two pages make up to
    // four wires. A page that was not found is skipped, and an empty RoomPages wires nothing.
    for (Hook* hook : {&way.RoomHostSucceedEvent, &way.RoomSearchSucceedEvent}) {
      for (const Ref<UI_PageBase>& page : {lobby, topBar}) {
        if (page) hook->Wire(page.get(), &UI_PageBase::OpenPage);
      }
    }
  }
};

// The notices for a closed and for a full room. Without a RoomHandlingCanvas both stay empty, and
// the hooks are then left alone.
struct RoomProblems {
  Ref<UI_PageBase> closed, full;

  static RoomProblems Of(const MainScene& scene) {
    const RoomHandlingCanvas* problems = scene.Find<RoomHandlingCanvas>();
    return problems ? RoomProblems{problems->roomIsClosed, problems->roomIsFull} : RoomProblems{};
  }

  void TellOfClosedRooms(MultiplayerJoinRoomBase& way) const {
    if (closed) way.OnTryJoinCloseRoom.Wire(closed.get(), &UI_PageBase::OpenPage);
  }
};

// ---- Party ----

void BuildRecentRow(Node parent, LocalHostJoinPage& party) {
  // The row's errorPanel is not set here, as the closed-room page may not exist yet.
  // BuildMatchmaking fills it in later through recentRoomEntries, so the row has to be on that
  // list.
  Node row = kit::Tile(parent, "Recent").AsRow(kit::kGap).Padding(32, 16, 32, 16).Height(kit::kButtonHeight);
  auto& recent = row.Add<RecentRestaurantScript>();
  row.OnClick(recent, &RecentRestaurantScript::SetRoom);
  recent.heart1 = kit::Icon(row, "Heart1", "heart", 80);
  recent.restaurantName = kit::Heading(row, "Name").PlainText().OneLine().Grow();
  recent.heart2 = kit::Icon(row, "Heart2", "heart", 80);
  recent.closedOverlay = kit::Icon(row, "Closed", "lock", 80).Floating().At(kRight, {-32, 0});
  party.recentRoomEntries.push_back(row);
}

LocalHostJoinPage& BuildParty(Node parent) {
  auto sheet = kit::Sheet(parent, "Party", Term("Home/Party"));
  auto& party = sheet.root.Add<LocalHostJoinPage>();
  sheet.page.OpenPageEvent.Wire(party, &LocalHostJoinPage::PageOpened);
  sheet.page.ClosePageEvent.Wire(party, &LocalHostJoinPage::Reset);

  Node host = kit::Card(sheet.body, "Host").Gap(16).Padding(40);
  kit::Caption(host, "Heading", Term("Party/Your_Kitchen"));
  party.hostRestaurantName = kit::Heading(host, "Kitchen").PlainText().OneLine();
  kit::Body(host, "Hint", Term("Party/Host_Hint"));
  kit::Button(host, "HostButton", kit::Primary, Term("Party/Host")).OnClick(party, &LocalHostJoinPage::StartHosting);

  Node join = kit::Card(sheet.body, "Join").Gap(16).Padding(40);
  kit::Caption(join, "Heading", Term("Party/Join_Friend"));
  Node line = join.Row("Line", kit::kGap).Height(kit::kButtonHeight);
  Node code = kit::Field(line, "Code", Term("Party/Code")).Grow();
  InputField& field = code.Get<InputField>();
  field.contentType = InputField::ContentType::Alphanumeric;
  field.characterLimit = 12;
  party.roomInput = field;
  kit::Button(line, "JoinButton", kit::Secondary, Term("Party/Join"))
      .Width(300)
      .Grow(0)
      .OnClick(party, &LocalHostJoinPage::StartSearchRoom);

  Node recent = kit::Card(sheet.body, "Visited").Gap(16).Padding(40);
  kit::Caption(recent, "Heading", Term("Party/Recent"));
  for (int i = 0; i < kRecentRows; ++i) BuildRecentRow(recent, party);
  return party;
}

// ---- Online ----

void BuildEntry(Node root, const RoomPages& rooms, const RoomProblems& problems) {
  // Runs for a row made from the template, not while the page is built. The component sits on the
  // root, whose height is fixed, while the card inside starts hidden and is handed over as
  // activeRoom.
  auto& entry = root.Height(kEntryHeight).Add<OnlineEntry>();
  rooms.OpenOnSuccess(entry);
  problems.TellOfClosedRooms(entry);
  entry.Sushi = "Buildings/sushi";
  entry.Soup = "Buildings/soup";
  entry.Burger = "Buildings/burgers";
  entry.Pizza = "Buildings/pizza";
  entry.colorEasy = kit::kGreen;
  entry.colorMedium = kit::kYellow;
  entry.colorHard = kit::kRed;

  Node card = kit::Card(root, "Card").AsRow(kit::kGap).Padding(24, 16, 32, 16).Hidden();
  card.OnClick(entry, &OnlineEntry::JoinRoomEntry);
  entry.activeRoom = card;
  Node picture = card.Box("Picture", kit::kSand, 28).Size(180).Outline(kit::kOutline, kit::kInk);
  entry.RoomLevelImage = kit::Icon(picture, "Theme", "hat", 150);

  Node text = card.Column("Text", 4).Grow();
  entry.restaurantName = kit::Heading(text, "Kitchen").PlainText().OneLine().Align(kLeft);
  Node level = text.Row("Level", 16).Align(kLeft);
  entry.levelDifficulty =
      level.Box("Difficulty", kit::kGreen, Image::kRound).Size(36).Outline(kit::kOutline, kit::kInk);
  entry.levelName = kit::Body(level, "Name").OneLine().Align(kLeft).Grow();

  // A seat counts as its pip and one gap, 72 in all. Three seats would get 216 where 208 is
  // enough, as the last gap is spare.
  Node seats = card.Row("Seats", 8).Width(PhotonNetworkManager::kOnlineSeats * (kPipSize + 8)).Grow(0);
  for (int i = 0; i < PhotonNetworkManager::kOnlineSeats; ++i) {
    Node seat = seats.Box("Seat", kit::kSand, Image::kRound).Size(kPipSize);
    // The entry gets the chef icon and not the pip around it, so hiding the icon leaves an empty
    // seat on show.
    entry.playerEntries.push_back(kit::Icon(seat, "Chef", "player", kPipSize - 8));
  }
}

OnlineLobbyPage& BuildOnline(Node parent) {
  auto sheet = kit::Sheet(parent, "Online", Term("Home/Online"));
  auto& online = sheet.root.Add<OnlineLobbyPage>();
  online.maxRoomLoad = 10;
  sheet.page.OpenPageEvent.Wire(online, &OnlineLobbyPage::PageOpened);  // the offers are made in the online mode
  sheet.page.OpenPageEvent.Wire(online, &OnlineLobbyPage::RefreshOnlineRooms);

  Node host = kit::Card(sheet.body, "Host").Gap(16).Padding(40);
  kit::Body(host, "Hint", Term("Online/Host_Hint"));
  kit::Button(host, "HostButton", kit::Special, Term("Online/Host")).OnClick(online, &OnlineLobbyPage::OnlineHostLobby);

  Node heading = sheet.body.Row("Heading", kit::kGap).Height(kit::kTouchSize);
  kit::Outlined(heading, "Title", Term("Online/Kitchens")).OneLine().Align(kLeft).Grow();
  kit::IconButton(heading, "Refresh", "refresh")
      .Size(kit::kTouchSize)
      .OnClick(online, &OnlineLobbyPage::RefreshOnlineRooms);
  kit::IconButton(heading, "Region", "globe").Size(kit::kTouchSize);  // opens the region page, once it exists
  Node list = sheet.body.ScrollColumn("Rooms", 18);
  online.entriesHolder = list;
  return online;
}

// ---- Solo ----

// Nothing to show: the start opens the level choice, and the room's lobby under it.
SoloHostPage& BuildSolo(Node parent) { return parent.Child("SoloHost").Add<SoloHostPage>(); }

// Home's mode buttons lead here, past the onboarding's introductions.
void LinkToHome(const MainScene& scene, SoloHostPage& solo, UI_PageBase& party, UI_PageBase& online) {
  MetaOnboarding* onboarding = scene.Find<MetaOnboarding>();
  if (!onboarding) return;
  // Solo has no page of its own to open, so its hook starts hosting at once, while party and
  // online open their sheets.
  onboarding->meta_open_solo_panel.Wire(solo, &SoloHostPage::StartHosting);
  onboarding->meta_open_party_panel.Wire(party, &UI_PageBase::OpenPage);
  onboarding->meta_open_online_panel.Wire(online, &UI_PageBase::OpenPage);
  // Needs selectPage, which BuildMatchmaking therefore sets before it calls this. When no level
  // choice was found, soloPage is left as it was.
  if (solo.selectPage) onboarding->soloPage = solo.selectPage->GetComponent<UI_PageBase>();
  onboarding->onlinePage = online;
}

}  // namespace

void BuildMatchmaking(MainScene& scene) {
  SoloHostPage& solo = BuildSolo(scene.lobby);
  LocalHostJoinPage& party = BuildParty(scene.lobby);
  OnlineLobbyPage& online = BuildOnline(scene.lobby);
  BuildLoadingPages(scene);

  // The lookups wait for the whole scene, since the pages they find come from other builders. The
  // callback holds references, so the scene and the three components have to live until it runs.
  scene.WhenBuilt([&scene, &solo, &party, &online] {
    const RoomPages rooms = RoomPages::Of(scene);
    const RoomProblems problems = RoomProblems::Of(scene);
    // The three pointers have different types, so the list has to name their common base.
    for (MultiplayerJoinRoomBase* way : std::initializer_list<MultiplayerJoinRoomBase*>{&solo, &party, &online}) {
      rooms.OpenOnSuccess(*way);
      problems.TellOfClosedRooms(*way);
    }
    // Only the online page is given the full-room notice; solo and party get the closed-room one
    // alone.
    if (problems.full) online.OnRoomIsFull.Wire(problems.full.get(), &UI_PageBase::OpenPage);
    for (const Ref<Object>& row : party.recentRoomEntries) {
      // The result of GetComponent is not tested: whatever goes into recentRoomEntries has to
      // carry a RecentRestaurantScript.
      row->GetComponent<RecentRestaurantScript>()->errorPanel = problems.closed;
    }
    solo.selectPage = scene.Find<LevelSelectPage>();
    // A row can be made after this callback has ended, so the inner lambda holds copies of rooms
    // and problems, which are locals here.
    online.roomEntryTemplate =
        DefineTemplate("Online/RoomEntry", [rooms, problems](Node root) { BuildEntry(root, rooms, problems); });
    // Both dereferences count on the UI_PageBase being on the same object as the page's own
    // component.
    LinkToHome(scene, solo, *party.GetComponent<UI_PageBase>(), *online.GetComponent<UI_PageBase>());
    // Finds the button by its path. BuildOnline gives the names Heading and Region, so renaming
    // either there leaves the button without its click, and nothing reports it.
    Object* regionButton = online.object().Find("Panel/Safe/Body/Heading/Region");
    SetRegionUI* region = scene.Find<SetRegionUI>();
    if (regionButton && region)
      Node(*regionButton).OnClick(*region->GetComponent<UI_PageBase>(), &UI_PageBase::OpenPage);
  });
}

}  // namespace potluck::scenes
