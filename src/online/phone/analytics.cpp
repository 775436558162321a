/*
 * Writes game events and purchases to a local file, one JSON object a line, each with the
 * environment key and a lasting user id. A transaction is first flattened into a plain event, so
 * both kinds take the same path through Record. Nothing is written before Start or after Stop.
 */
#include "online/phone/analytics.h"

#include <cmath>

#include "engine/core/device.h"
#include "engine/core/preferences.h"
#include "online/phone/guid.h"

namespace potluck::phone {
namespace {

constexpr char kUserIdKey[] = "AnalyticsUserId";

constexpr std::string_view kWithoutFraction[] = {"BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW",
                                                 "PYG", "RWF", "UGX", "VND", "VUV", "XAF", "XOF", "XPF"};
constexpr std::string_view kInThousandths[] = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};

}  // namespace

Json ToObject(const std::vector<Analytics::Parameter>& parameters) {
  Json object = Json::Object();
  for (const auto& [name, value] : parameters) object.Set(name, value);
  return object;
}

Analytics::GameEvent Analytics::Transaction::Describe() const {
  GameEvent event{"transaction",
                  {{"transactionName", name},
                   {"transactionType", type},
                   {"transactionServer", server},
                   {"productID", productId},
                   {"productsReceived", ToJson(received)},
                   {"productsSpent", ToJson(spent)}}};
  event.parameters.insert(event.parameters.end(), parameters.begin(), parameters.end());
  return event;
}

Analytics::Transaction::Currency Analytics::RealCurrency(std::string isoCode, double price) {
  // Codes in neither list count as having hundredths. The units are worked out before the next
  // line moves the code away.
  const int units = Contains(kWithoutFraction, isoCode) ? 1 : Contains(kInThousandths, isoCode) ? 1000 : 100;
  // Rounds because a decimal price is rarely exact in binary: 0.29 * 100 comes out just under 29,
  // and a plain cast would make it 28. A price of 1.5 "KWD" gives 1500.
  return {std::move(isoCode), "REAL", static_cast<int>(std::lround(price * units))};
}

void Analytics::Start(Settings settings) {
  settings_ = std::move(settings);
  started_ = true;
  KeepLogShort(kFileName);
  if (level_ <= LogLevel::Info) Log::Info("Analytics for {} go to the file {}", settings_.collectUrl, kFileName);
}

// Leaves the service started, so the next event begins a new file under a new user id.
void Analytics::Clear() {
  App::Files().Delete(kFileName);
  Preferences::DeleteKey(kUserIdKey);
}

std::string Analytics::UserId() {
  // A preferences file cut short keeps a piece of the id, which would go to the backend's copy at the next login.
  if (!IsGuid(Preferences::GetString(kUserIdKey))) {
    // A missing key just means that no id has been made yet, so only a stored value that is not a
    // GUID earns the warning.
    if (Preferences::HasKey(kUserIdKey)) Log::Warning("The analytics user id was damaged, and is made anew");
    Preferences::SetString(kUserIdKey, NewGuid());
  }
  return Preferences::GetString(kUserIdKey);
}

void Analytics::Record(const GameEvent& event) {
  if (!started_) return;
  if (level_ == LogLevel::Debug) Log::Info("Analytics event {}", event.name);
  AppendLine(kFileName, Json::Object({{"eventName", event.name},
                                      {"environment", App::IsDevelopmentBuild() ? settings_.devKey : settings_.liveKey},
                                      {"userID", UserId()},
                                      {"eventParams", ToObject(event.parameters)}}));
}

void Analytics::Record(const Transaction& transaction) {
  GameEvent event = transaction.Describe();
  // The receipt joins the event only here, on its way to the file. The Record called below logs no
  // more than the event's name, which keeps the receipt out of the log.
  if (!transaction.receipt.empty()) {
    event.parameters.push_back({"transactionReceipt", transaction.receipt});
    event.parameters.push_back({"transactionReceiptSignature", transaction.receiptSignature});
  }
  Record(event);
}

}  // namespace potluck::phone
