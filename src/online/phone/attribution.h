#pragma once

#include <string>
#include <string_view>

#include "online/phone/product.h"
#include "online/phone/stand_in.h"

namespace potluck::phone {

// The attribution service. The stand-in appends one JSON line for each report to a file.
class Attribution : public StandIn {
 public:
  static constexpr char kFileName[] = "Attribution.jsonl";

  static Attribution& Get() { return Of<Attribution>(); }

  void SetCustomUserId(std::string id) { userId_ = std::move(id); }
  void Initialize() {
    initialized_ = true;
    KeepLogShort(kFileName);
  }

  void SendEvent(std::string_view name);
  void SendPurchase(const Product& product, const Json& attributes, bool restored);

 private:
  void Report(Json line);

  std::string userId_;
  bool initialized_ = false;
};

}  // namespace potluck::phone
