#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "online/phone/analytics.h"
#include "services/analytics/engagement.h"

namespace potluck {

namespace phone {
struct Product;
}

// Listens to the rest of the game and reports it to analytics; nothing depends on it. A development build only logs.
// Survives scene loads.
class DDNAManager : public Component {
 public:
  using Params = std::vector<phone::Analytics::Parameter>;

  static inline Instance<DDNAManager> instance;
  static inline PerDevice<std::string> transactionPage{"none"};  // where the player is shopping

  // Set by the scene.
  phone::Analytics::LogLevel level = phone::Analytics::LogLevel::Warning;
  phone::Analytics::Settings settings;

  static void RecordEvent(std::string name, Params parameters = {});  // followed by the common parameters
  static void RecordRaw(std::string name, Params parameters);
  static void Record(phone::Analytics::Transaction transaction, const phone::Product& product);
  static Params GetCommonParams();

  static std::string Or(std::string_view text, const char* whenEmpty) {
    return text.empty() ? whenEmpty : std::string(text);
  }
  static bool isFirstGame();  // in or just after the first solo match
  static void StopAndClear();

 private:
  void Awake() override;
  void Update() override;

  // The catalogue of events, by topic.
  void BindStartUpEvents();
  void BindRoomEvents();
  void BindMatchEvents();
  void BindProgressEvents();
  void BindShopEvents();
};

}  // namespace potluck
