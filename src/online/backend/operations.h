// The backend's operations. Each is the body of a request and names its answer.
#pragma once

#include "online/backend/answers.h"

namespace potluck::backend {

struct DeviceIdentity {
  std::string id;
  std::string model;
  std::string operatingSystem;
  FIELDS(id, model, operatingSystem)
};

// Without a ticket.

struct Probe {
  static constexpr char kName[] = "Probe";
  using Answer = Done;
  FIELDS()
};

// A new device gets a new account.
struct LoginWithDevice {
  static constexpr char kName[] = "LoginWithDevice";
  using Answer = LoginResult;
  DeviceIdentity device;
  FIELDS(device)
};

// A new id gets a new account.
struct LoginWithCustomId {
  static constexpr char kName[] = "LoginWithCustomId";
  using Answer = LoginResult;
  std::string customId;
  FIELDS(customId)
};

struct LoginWithEmail {
  static constexpr char kName[] = "LoginWithEmail";
  using Answer = LoginResult;
  std::string email;
  std::string password;
  FIELDS(email, password)
};

struct LoginWithSocial {
  static constexpr char kName[] = "LoginWithSocial";
  using Answer = LoginResult;
  std::string accessToken;
  FIELDS(accessToken)
};

// Plays the social network's part, and believes the caller: only a development server allows it.
struct IssueSocialToken {
  static constexpr char kName[] = "IssueSocialToken";
  using Answer = TokenResult;
  std::string userId;
  FIELDS(userId)
};

// For the player whose ticket the request carries.

struct AddUsernamePassword {
  static constexpr char kName[] = "AddUsernamePassword";
  using Answer = Done;
  std::string username;
  std::string email;
  std::string password;
  FIELDS(username, email, password)
};

struct LinkCustomId {
  static constexpr char kName[] = "LinkCustomId";
  using Answer = Done;
  std::string customId;
  bool force = false;  // take it from the account that holds it
  FIELDS(customId, force)
};

struct LinkDevice {
  static constexpr char kName[] = "LinkDevice";
  using Answer = Done;
  DeviceIdentity device;
  bool force = false;
  FIELDS(device, force)
};

struct UnlinkDevice {
  static constexpr char kName[] = "UnlinkDevice";
  using Answer = Done;
  std::string deviceId;
  FIELDS(deviceId)
};

struct LinkSocial {
  static constexpr char kName[] = "LinkSocial";
  using Answer = Done;
  std::string accessToken;
  bool force = false;
  FIELDS(accessToken, force)
};

struct GetMultiplayerToken {
  static constexpr char kName[] = "GetMultiplayerToken";
  using Answer = TokenResult;
  std::string applicationId;
  FIELDS(applicationId)
};

struct GetTime {
  static constexpr char kName[] = "GetTime";
  using Answer = TimeResult;
  FIELDS()
};

struct GetAccountInfo {
  static constexpr char kName[] = "GetAccountInfo";
  using Answer = AccountInfoResult;
  std::string playerId;
  FIELDS(playerId)
};

struct SetDisplayName {
  static constexpr char kName[] = "SetDisplayName";
  using Answer = Done;
  std::string displayName;
  FIELDS(displayName)
};

struct GetUserData {
  static constexpr char kName[] = "GetUserData";
  using Answer = UserDataResult;
  FIELDS()
};

// All of it or nothing. Each upload that is kept makes a new version of the account's copy; one that names the version
// it was based on is refused (`StaleUpload`) when the copy has changed since, so that a phone that has not seen another
// phone's progress cannot take it back. An upload that names none, from an older app, is kept as it always was.
struct UpdateUserData {
  static constexpr char kName[] = "UpdateUserData";
  using Answer = UserDataVersion;
  Json data;                       // an object of texts; null deletes a key
  std::optional<int64_t> basedOn;  // the version of the copy that the phone last had
  FIELDS(data, basedOn)
};

struct GetTitleData {
  static constexpr char kName[] = "GetTitleData";
  using Answer = TitleDataResult;
  std::vector<std::string> keys;
  FIELDS(keys)
};

struct GetInventory {
  static constexpr char kName[] = "GetInventory";
  using Answer = InventoryResult;
  FIELDS()
};

struct ConsumeItem {
  static constexpr char kName[] = "ConsumeItem";
  using Answer = Done;
  std::string instanceId;
  int count = 0;
  FIELDS(instanceId, count)
};

struct PurchaseItem {
  static constexpr char kName[] = "PurchaseItem";
  using Answer = GrantResult;
  std::string catalog;
  std::string itemId;
  std::string currency;
  int price = 0;
  FIELDS(catalog, itemId, currency, price)
};

struct GetCatalog {
  static constexpr char kName[] = "GetCatalog";
  using Answer = CatalogResult;
  std::string catalog;
  FIELDS(catalog)
};

struct GetLeaderboard {
  static constexpr char kName[] = "GetLeaderboard";
  using Answer = LeaderboardResult;
  std::string statistic;
  int start = 0;
  int count = 100;  // at most 100
  FIELDS(statistic, start, count)
};

// Runs one of functions.h.
struct ExecuteFunction {
  static constexpr char kName[] = "ExecuteFunction";
  using Answer = FunctionResult;
  std::string function;
  Json argument;
  bool eventStream = false;  // the server notes the call in its log
  FIELDS(function, argument, eventStream)
};

}  // namespace potluck::backend
