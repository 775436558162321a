// What is the same for all players: the clock, the title data and the catalogs.
#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

TitleDataResult ReadTitleData(Call& call, const std::vector<std::string>& keys, bool internal) {
  TitleDataResult result;
  for (const std::string& key : keys) {
    if (auto value = call.db.Text("SELECT value FROM title_data WHERE internal = ? AND key = ?", internal, key)) {
      result.data[key] = std::move(*value);
    }
  }
  return result;
}

}  // namespace

Outcome<Done> Serve(Call&, const Probe&) { return Done{}; }

Outcome<TimeResult> Serve(Call& call, const GetTime&) { return TimeResult{call.now.unixMilliseconds()}; }

Outcome<TitleDataResult> Serve(Call& call, const GetTitleData& request) {
  return ReadTitleData(call, request.keys, false);
}

Outcome<TitleDataResult> Serve(Call& call, const GetInternalTitleData& request) {
  if (!call.backend.settings.development) return Forbidden("This server keeps its internal title data to itself");
  return ReadTitleData(call, request.Keys, true);
}

Outcome<CatalogResult> Serve(Call& call, const GetCatalog& request) {
  CatalogResult result;
  auto rows = call.db.Query("SELECT item, price FROM catalogs WHERE catalog = ? ORDER BY item", request.catalog);
  while (rows.Next()) result.items.push_back({rows.Text(0), static_cast<int>(rows.Int(1))});
  return result;
}

// Login days and the market's refresh are counted on the phone, so the server has no news of them.
OutcomeOf<CheckIn> Serve(Call&, const CheckIn&) { return CheckIn::Answer{}; }

Outcome<TrackerResult> Serve(Call& call, const TimeUntilNextDay&) {
  return TrackerResult{0, std::to_string(call.now.date().AddDays(1).unixMilliseconds())};
}

}  // namespace potluck::server
