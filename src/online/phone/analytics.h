#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "online/phone/stand_in.h"

namespace potluck::phone {

// The analytics service. The stand-in appends one JSON line for each event to a file.
class Analytics : public StandIn {
 public:
  static constexpr char kFileName[] = "Analytics.jsonl";

  enum class LogLevel { Debug, Info, Warning, Error };

  struct Settings {
    std::string clientVersion;
    std::string devKey;
    std::string liveKey;
    std::string collectUrl;
    std::string engageUrl;
    FIELDS(clientVersion, devKey, liveKey, collectUrl, engageUrl)
  };

  using Parameter = Json::Member;  // a text, an integer, a decimal or null
  struct GameEvent {
    std::string name;
    std::vector<Parameter> parameters;
  };

  struct Transaction {
    struct Item {
      std::string itemName;
      std::string itemType;
      int itemAmount = 0;
      FIELDS(itemName, itemType, itemAmount)
    };
    struct Currency {
      std::string name;
      std::string type;
      int amount = 0;
      FIELDS(name, type, amount)
    };
    struct Products {
      std::vector<Item> items;
      std::vector<Currency> virtualCurrencies;
      std::optional<Currency> realCurrency;
      FIELDS(items, virtualCurrencies, realCurrency)
    };

    // Leaves out the receipt and its signature, and so may be logged.
    GameEvent Describe() const;

    std::string name;
    std::string type;
    std::string server;
    std::string productId;
    Products received;
    Products spent;
    std::string receipt;
    std::string receiptSignature;
    std::vector<Parameter> parameters;
  };

  static Analytics& Get() { return Of<Analytics>(); }

  // A price in the smallest unit of its currency: cents for "USD", yen for "JPY".
  static Transaction::Currency RealCurrency(std::string isoCode, double price);

  void SetLoggingLevel(LogLevel level) { level_ = level; }
  void Start(Settings settings);
  void Stop() { started_ = false; }
  void Clear();          // the events and the user id
  std::string UserId();  // the same from start to start

  void Record(const GameEvent& event);
  void Record(const Transaction& transaction);

 private:
  LogLevel level_ = LogLevel::Warning;
  Settings settings_;
  bool started_ = false;
};

// Keeps the order of the parameters.
Json ToObject(const std::vector<Analytics::Parameter>& parameters);

}  // namespace potluck::phone
