// The backend's cloud functions: what needs the server's rights. Each is the argument of an `ExecuteFunction`, acts for
// the calling player and answers in JSON text.
#pragma once

#include <array>

#include "online/backend/answers.h"

namespace potluck::backend {

inline constexpr int kMaxRevokedAtOnce = 23;
// The most copies that one grant names: far more than any reward or pack of the game, and well within a message.
inline constexpr int kMaxGrantedAtOnce = 1000;

struct GrantItems {
  static constexpr char kName[] = "GrantItems";
  using Answer = GrantResult;
  std::string CatalogVersion;
  std::vector<std::string> ItemIds;  // one entry for each copy
  FIELDS(CatalogVersion, ItemIds)
};

struct RevokeItems {
  static constexpr char kName[] = "RevokeItems";
  using Answer = Done;
  std::vector<std::string> ItemInstanceIds;
  FIELDS(ItemInstanceIds)
};

// A grant that names itself by `RequestId` is made once: the account remembers the id, and a repeat of it is answered
// as done without adding again. So a phone that heard no answer can send it again. Without an id, each call adds.
struct AddVirtualCurrency {
  static constexpr char kName[] = "AddVirtualCurrency";
  using Answer = Done;
  std::string Key;
  int Amount = 0;
  std::string RequestId;
  FIELDS(Key, Amount, RequestId)
};

// Whole or not at all: a spend beyond the balance is refused (`NotEnoughGems`), and the balance stays.
struct SubtractVirtualCurrency {
  static constexpr char kName[] = "SubtractVirtualCurrency";
  using Answer = Done;
  std::string Key;
  int Amount = 0;
  FIELDS(Key, Amount)
};

// Sets the value, even a lower one.
struct UpdateStatistic {
  static constexpr char kName[] = "UpdateStatistic";
  using Answer = Done;
  std::string StatisticName;
  int Value = 0;
  FIELDS(StatisticName, Value)
};

struct GetLastRank {
  static constexpr char kName[] = "GetLastRank";
  using Answer = RankResult;
  std::string Leaderboard;
  FIELDS(Leaderboard)
};

// The one way to write another player's data: a room's master may, for the room's members.
struct SetPlayerWasInGame {
  static constexpr char kName[] = "SetPlayerWasInGame";
  using Answer = Done;
  std::string PlayFabId;
  std::string RoomName;
  bool InRoom = false;
  FIELDS(PlayFabId, RoomName, InRoom)
};

struct IsFacebookLinkedToMe {
  static constexpr char kName[] = "IsFacebookLinkedToMe";
  using Answer = LinkageResult;
  std::string FacebookID;
  FIELDS(FacebookID)
};

struct CheckIn {
  static constexpr char kName[] = "CheckIn";
  using Answer = std::array<bool, 4>;
  FIELDS()
};

struct TimeUntilNextDay {
  static constexpr char kName[] = "TimeUntilNextDay";
  using Answer = TrackerResult;
  FIELDS()
};

struct GetPlayerSegments {
  static constexpr char kName[] = "GetPlayerSegments";
  using Answer = SegmentsResult;
  std::string PlayerId;
  FIELDS(PlayerId)
};

// Only a development server allows it.
struct GetInternalTitleData {
  static constexpr char kName[] = "GetInternalTitleData";
  using Answer = TitleDataResult;
  std::vector<std::string> Keys;
  FIELDS(Keys)
};

}  // namespace potluck::backend
