// The backend's wire format: one JSON object a message. A client sends requests, and each gets one reply with its id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/record.h"
#include "online/backend/error.h"

namespace potluck::backend {

inline constexpr char kPath[] = "/backend";
inline constexpr char kDefaultTitleId[] = "POTLUCK";

inline constexpr char kGems[] = "GM";  // the one virtual currency

// The largest message that the server reads; a client sends none larger.
inline constexpr size_t kMostMessageBytes = 1 << 20;

// The start of the ids that the phone's backend client gives the requests sent without one of their own (the
// outbox's writes carry theirs), so that a request sent again is not done twice.
inline constexpr char kClientRequestIds[] = "c.";

// Seconds that a link may carry no request before the server closes it. A phone starts a new link well before, so that
// its next request does not cross the server's close on the wire.
inline constexpr double kLongestQuietLink = 60;

// The keys of the user data that the server writes itself.
inline constexpr char kWasInGameKey[] = "WasInGame";
inline constexpr char kSocialLinkedKey[] = "FBLinked";

// The keys of the title data, unless both sides are set otherwise.
inline constexpr char kAppVersionKey[] = "AppVersion";
inline constexpr char kLastPromotionRefreshKey[] = "LastPromotionRefresh";
inline constexpr char kPromotionRefreshIdKey[] = "PromotionRefreshId";

struct Request {
  int64_t id = 0;
  std::string titleId;
  std::string ticket;
  std::string operation;
  Json body;
  // Given to a write that the phone may send again: the backend answers a repeat as it answered the first, and does
  // nothing more. Empty for the rest.
  std::string requestId;
  FIELDS(id, titleId, ticket, operation, body, requestId)
};

struct Reply {
  int64_t id = 0;
  Json body;
  std::optional<Error> error;
  FIELDS(id, body, error)
};

}  // namespace potluck::backend
