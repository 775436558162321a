// The rules of the backend: one `Serve` for each operation and cloud function, in source files by topic. Each runs
// inside a step of the database, so a refusal half-way leaves nothing behind.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/date_time.h"
#include "online/backend/functions.h"
#include "online/backend/operations.h"
#include "server/backend/backend_settings.h"
#include "server/backend/database.h"
#include "server/backend/secrets.h"
#include "server/rooms/hosted_room.h"

namespace potluck::server {

// The room of that name to which the user belongs.
using RosterQuery = std::function<std::optional<RoomRoster>(std::string_view roomName, std::string_view userId)>;

struct WrongPasswords {
  int count = 0;
  DateTime lockedUntil;
};

// Whose guesses: at an e-mail address, from one network address. So a stranger's guesses slow the stranger, never the
// account's owner; and an e-mail address that has no account is guarded as one that has.
using Guesser = std::pair<std::string, std::string>;  // the e-mail address in lower case, the network address

// The accounts that one network address has made lately: a bucket that fills again with time.
struct NewAccounts {
  double left = 0;
  DateTime at;
};

// Password hashing, which is slow. A call asks for it and is served again once it is done, where the server has it
// done away from the serving thread.
struct PasswordWork {
  bool makesHash = false;  // or checks the password against `hash`
  std::string hash;
  std::string password;
  bool done = false;
  bool matches = false;  // of a check
  std::string made;      // a new hash; empty when there was no memory for it

  void Do(const Secrets& secrets);
};

// What all calls share.
struct Backend {
  explicit Backend(BackendSettings given)
      : settings(std::move(given)), db(settings.databasePath), secrets(settings.seed, settings.cheapPasswords) {}

  BackendSettings settings;
  Database db;
  Secrets secrets;
  RosterQuery findRoster;
  std::map<Guesser, WrongPasswords> wrongPasswords;
  std::map<std::string, NewAccounts> newAccounts;  // by network address
  std::string noAccountHash;                       // made at the first login for an address that has no account
  bool passwordsAway = false;                      // hashed away from the serving thread
};

// One request being served.
struct Call {
  bool IsName(std::string_view text) const { return !text.empty() && text.size() <= backend.settings.maxNameBytes; }

  Backend& backend;
  DateTime now;
  std::string player;     // empty for an operation that needs no ticket
  std::string_view from;  // the client's network address, where the transport knows it
  Database& db = backend.db;
  std::shared_ptr<PasswordWork> work;  // the last asked for
};

template <class Answer>
using Outcome = std::variant<Answer, backend::Error>;
template <class Operation>
using OutcomeOf = Outcome<typename Operation::Answer>;

inline backend::Error Refusal(backend::ErrorCode code, std::string message) {
  return backend::Error::Of(code, std::move(message));
}
inline backend::Error Invalid(std::string message) {
  return Refusal(backend::ErrorCode::InvalidParams, std::move(message));
}
inline backend::Error Forbidden(std::string message) {
  return Refusal(backend::ErrorCode::NotAuthorized, std::move(message));
}

// accounts.cpp. The numbers are stored.
enum class Credential { Ticket = 0, MultiplayerToken = 1, Device = 2, CustomId = 3, Social = 4 };
std::optional<std::string> HolderOf(Database& db, Credential kind, std::string_view secret);
std::string MultiplayerSecret(std::string_view applicationId, std::string_view token);
Outcome<backend::LoginResult> Serve(Call& call, const backend::LoginWithDevice& request);
Outcome<backend::LoginResult> Serve(Call& call, const backend::LoginWithCustomId& request);
Outcome<backend::LoginResult> Serve(Call& call, const backend::LoginWithEmail& request);
Outcome<backend::LoginResult> Serve(Call& call, const backend::LoginWithSocial& request);
Outcome<backend::TokenResult> Serve(Call& call, const backend::IssueSocialToken& request);
Outcome<backend::TokenResult> Serve(Call& call, const backend::GetMultiplayerToken& request);
Outcome<backend::Done> Serve(Call& call, const backend::AddUsernamePassword& request);
Outcome<backend::Done> Serve(Call& call, const backend::LinkCustomId& request);
Outcome<backend::Done> Serve(Call& call, const backend::LinkDevice& request);
Outcome<backend::Done> Serve(Call& call, const backend::UnlinkDevice& request);
Outcome<backend::Done> Serve(Call& call, const backend::LinkSocial& request);
Outcome<backend::LinkageResult> Serve(Call& call, const backend::IsFacebookLinkedToMe& request);

// player_data.cpp
void WriteUserData(Database& db, std::string_view player, std::string_view key, std::optional<std::string_view> value);
Outcome<backend::AccountInfoResult> Serve(Call& call, const backend::GetAccountInfo& request);
Outcome<backend::Done> Serve(Call& call, const backend::SetDisplayName& request);
Outcome<backend::UserDataResult> Serve(Call& call, const backend::GetUserData& request);
Outcome<backend::UserDataVersion> Serve(Call& call, const backend::UpdateUserData& request);
Outcome<backend::Done> Serve(Call& call, const backend::SetPlayerWasInGame& request);
Outcome<backend::SegmentsResult> Serve(Call& call, const backend::GetPlayerSegments& request);

// inventory.cpp
Outcome<backend::InventoryResult> Serve(Call& call, const backend::GetInventory& request);
Outcome<backend::GrantResult> Serve(Call& call, const backend::GrantItems& request);
Outcome<backend::GrantResult> Serve(Call& call, const backend::PurchaseItem& request);
Outcome<backend::Done> Serve(Call& call, const backend::ConsumeItem& request);
Outcome<backend::Done> Serve(Call& call, const backend::RevokeItems& request);
Outcome<backend::Done> Serve(Call& call, const backend::AddVirtualCurrency& request);
Outcome<backend::Done> Serve(Call& call, const backend::SubtractVirtualCurrency& request);

// leaderboards.cpp
Outcome<backend::Done> Serve(Call& call, const backend::UpdateStatistic& request);
Outcome<backend::RankResult> Serve(Call& call, const backend::GetLastRank& request);
Outcome<backend::LeaderboardResult> Serve(Call& call, const backend::GetLeaderboard& request);

// title.cpp
Outcome<backend::Done> Serve(Call& call, const backend::Probe& request);
Outcome<backend::TimeResult> Serve(Call& call, const backend::GetTime& request);
Outcome<backend::TitleDataResult> Serve(Call& call, const backend::GetTitleData& request);
Outcome<backend::TitleDataResult> Serve(Call& call, const backend::GetInternalTitleData& request);
Outcome<backend::CatalogResult> Serve(Call& call, const backend::GetCatalog& request);
OutcomeOf<backend::CheckIn> Serve(Call& call, const backend::CheckIn& request);
Outcome<backend::TrackerResult> Serve(Call& call, const backend::TimeUntilNextDay& request);

// routes.cpp
bool IsServed(std::string_view name);  // of an operation or a function
bool IsBulkRead(const backend::Request& request);
Outcome<backend::FunctionResult> Serve(Call& call, const backend::ExecuteFunction& request);
Outcome<Json> Serve(Call& call, const backend::Request& request);  // checks the ticket and fills in the player

}  // namespace potluck::server
