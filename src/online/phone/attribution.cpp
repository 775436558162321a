/*
 * Turns app events and purchases into JSON lines for a log file, each stamped with the user id
 * held at that moment.
 */
#include "online/phone/attribution.h"

#include "engine/data/json.h"

namespace potluck::phone {

void Attribution::SendEvent(std::string_view name) { Report(Json::Object({{"event", name}})); }

void Attribution::SendPurchase(const Product& product, const Json& attributes, bool restored) {
  Report(Json::Object(
      {{"event", "purchase"}, {"product", product.id}, {"attributes", attributes}, {"restored", restored}}));
}

void Attribution::Report(Json line) {
  // Reports made before Initialize are dropped, not queued.
  if (!initialized_) return;
  line.Set("userId", userId_);
  AppendLine(kFileName, line);
}

}  // namespace potluck::phone
