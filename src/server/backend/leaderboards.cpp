// Statistics: one value for each player and name, and so one leaderboard for each name.
#include "engine/core/lists.h"
#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

// Also bounds `start` in GetLeaderboard, so that the last position handed out still fits an int.
constexpr int kMaxEntriesAtOnce = 100;

}  // namespace

Outcome<Done> Serve(Call& call, const UpdateStatistic& request) {
  if (!call.IsName(request.StatisticName)) return Invalid("The statistic's name is empty or too long");
  // Posting the same value again must not cost the player a tie.
  const auto old =
      call.db.Int("SELECT value FROM statistics WHERE player = ? AND name = ?", call.player, request.StatisticName);
  // A player's first value finds no row, and an empty optional equals no number, so it goes on to
  // the write.
  if (old == request.Value) return Done{};

  // REPLACE deletes the old row and inserts one with a new, highest serial, so a changed value
  // ranks behind equal ones already there.
  call.db.Run("REPLACE INTO statistics (player, name, value) VALUES (?, ?, ?)", call.player, request.StatisticName,
              request.Value);
  // Counted after the write, so changing an existing statistic at the limit still passes: with a
  // limit of 50, the 50th name is taken and the 51st refused.
  if (call.db.Int("SELECT count(*) FROM statistics WHERE player = ?", call.player) >
      call.backend.settings.maxStatistics) {
    return Invalid("The account has too many statistics");
  }
  return Done{};
}

Outcome<RankResult> Serve(Call& call, const GetLastRank& request) {
  // The last place counted from 1, where GetLeaderboard counts from 0: with seven players this
  // gives 7, and the last entry there has position 6.
  const int64_t ranked = call.db.Int("SELECT count(*) FROM statistics WHERE name = ?", request.Leaderboard).value_or(0);
  if (ranked == 0) return RankResult{-1, "Nobody is ranked"};
  return RankResult{static_cast<int>(ranked), ""};
}

Outcome<LeaderboardResult> Serve(Call& call, const GetLeaderboard& request) {
  if (request.start < 0 || request.start > INT32_MAX - kMaxEntriesAtOnce || request.count < 1 ||
      request.count > kMaxEntriesAtOnce) {
    return Invalid("The range of entries is not allowed");
  }
  LeaderboardResult result;
  auto rows = call.db.Query(
      "SELECT player, display_name, value FROM statistics JOIN accounts USING (player) WHERE name = ? "
      "ORDER BY value DESC, serial LIMIT ? OFFSET ?",
      request.statistic, request.count, request.start);
  while (rows.Next()) {
    // The position is worked out before the entry is added: a start of 20 gives 20, then 21.
    result.entries.push_back(
        {rows.Text(0), request.start + Count(result.entries), rows.Text(1), static_cast<int>(rows.Int(2))});
  }
  return result;
}

}  // namespace potluck::server
