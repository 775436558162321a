#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "online/backend/wire.h"

namespace potluck::server {

struct BackendSettings {
  std::string databasePath;  // empty: nothing outlives the server
  std::string titleId = backend::kDefaultTitleId;

  // Lets anyone be any user of the social stand-in, and read the internal title data.
  bool development = false;

  // For simulations only: both give up safety, for speed and for runs that repeat.
  bool cheapPasswords = false;
  std::optional<uint64_t> seed;

  // The title data of a new database.
  std::string appVersionKey = backend::kAppVersionKey;
  std::string lastPromotionRefreshKey = backend::kLastPromotionRefreshKey;
  std::string promotionRefreshIdKey = backend::kPromotionRefreshIdKey;
  std::string firstAppVersion = "1.00";

  // Bounds that honest play never meets. The counts are for each account.
  size_t maxMessageBytes = backend::kMostMessageBytes;
  size_t maxNameBytes = 256;  // ids, keys, names, passwords
  int64_t maxUserDataBytes = 2 << 20;
  int64_t maxUserDataKeys = 100;
  int64_t maxItemInstances = 10'000;
  int64_t maxStatistics = 5'000;
  int64_t maxCredentials = 200;       // of each kind; the oldest goes
  int64_t maxGrantsRemembered = 200;  // ids of gem grants and of other repeatable writes, of each; the oldest goes
  int64_t maxAnswerBytesRemembered = 64 << 10;  // of the writes' answers kept for repeats; the newest is always kept

  // For each network address. A party of six holds twelve connections and asks a few things at once.
  size_t maxWaitingRequests = 1'024;      // that the backend has not answered yet
  size_t maxWaitingBytes = 16 << 20;      // of requests not yet read
  double newAccountsAtOnce = 30;          // made in a row
  double secondsForEachNewAccount = 120;  // and one more after each such wait
};

}  // namespace potluck::server
