// Placeholders that let the game link while the lobby, the shop, the market and the upgrade pages are written. Each
// goes as soon as its page's own source file exists.
#include "economy/shop/medal_offer.h"
#include "economy/shop/promotion.h"
#include "economy/shop/singular_booster.h"
#include "economy/shop/special_offer.h"

namespace potluck {

namespace {
void Unbuilt(const char* what) { Log::Error("{} is not built yet", what); }
}  // namespace

void MedalOffer::InitialiseMedalOffer(Bundle&, int) { Unbuilt("MedalOffer"); }
void Promotion::InitialisePromotion(Bundle&) { Unbuilt("Promotion"); }
void ShopEntryBase::ImpressionAD() { Unbuilt("ShopEntryBase"); }
void ShopEntryBase::ImpressionIAP() { Unbuilt("ShopEntryBase"); }
void ShopEntryBase::InvalidateItem() { Unbuilt("ShopEntryBase"); }
void ShopEntryBase::UpdateCooldown(TimeSpan) { Unbuilt("ShopEntryBase"); }
void SingularBooster::InitialiseSingularBooster(Bundle&) { Unbuilt("SingularBooster"); }
void SpecialOffer::InitialiseSpecialOffer(Bundle&, bool) { Unbuilt("SpecialOffer"); }

}  // namespace potluck
