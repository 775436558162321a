/*
 * Shows the player how a purchase is going. It listens to the events of IapPurchaser:
 * OnIapInProgress opens and closes the progress page, and OnIapFailed puts a message on the
 * failure page and opens it a moment later. Its Start also sets the store up.
 */
#include "economy/store/iap_purchaser.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "online/phone/store.h"

namespace potluck {
namespace {

using Reason = phone::PurchaseFailureReason;

struct Message {
  Reason reason;
  const char* term;
  const char* english;
};

constexpr Message kMessages[] = {
    {Reason::PurchasingUnavailable, "Messages/Purchasing_Is_Unavailable", "Purchasing is unavailable"},
    {Reason::ExistingPurchasePending, "Messages/Purchase_Already_Pending", "Purchase is already pending"},
    {Reason::ProductUnavailable, "Messages/Product_Is_Unavailable", "Product is unavailable"},
    {Reason::SignatureInvalid, "Messages/Signature_Is_Invalid", "Signature is invalid"},
    {Reason::PaymentDeclined, "Messages/Payment_Declined", "Payment declined"},
    {Reason::DuplicateTransaction, "Messages/Transaction_Is_Duplicated", "Transaction is duplicated"},
    {Reason::Unknown, "Messages/Unknown_Issues", "Unknown issues"},
};

}  // namespace

// Reasons without a row get the general message. UserCancelled has none, as IapFailed returns
// before asking for a text.
std::string IapPurchaserUI::FailureMessage(Reason reason) {
  for (const Message& message : kMessages) {
    if (message.reason == reason) return Localization::Term(message.term, message.english);
  }
  return Localization::Term("Messages/Something_Went_Wrong", "Something went wrong...");
}

void IapPurchaserUI::Awake() {
  IapPurchaser::OnIapInProgress.Add(this, &IapPurchaserUI::IapInProgress);
  IapPurchaser::OnIapFailed.Add(this, &IapPurchaserUI::IapFailed);
}

void IapPurchaserUI::Start() {
  // Done in Start, after Awake has added the listeners.
  if (IapPurchaser::instance) IapPurchaser::instance->InitializePurchasing();
}

void IapPurchaserUI::IapInProgress(bool active) {
  if (!purchaseInProgressPage) return;
  active ? purchaseInProgressPage->OpenPage() : purchaseInProgressPage->ClosePage();
}

void IapPurchaserUI::IapFailed(Reason reason) {
  // A player who backed out needs no message.
  if (reason == Reason::UserCancelled) return;
  if (purchaseFailMessage) purchaseFailMessage->text = FailureMessage(reason);
  StartRoutine(OpenFailedPage());
}

Routine IapPurchaserUI::OpenFailedPage() {
  // Leaves a tenth of a second between the closing of the progress page and the opening of this
  // one.
  co_await Seconds(0.1f);
  if (purchaseFailedPage) purchaseFailedPage->OpenPage();
}

}  // namespace potluck
