/*
 * Builds the dialog and the ad screen that stand for the phone's own, and connects them to the
 * phone services. The store raises OnAsk with a product and gets its outcome back through Answer;
 * the ad is polled instead, once a frame. Both hang under one root, which survives scene loads,
 * and AdScreen::instance tells that they exist already.
 */
#include "scenes/services/stand_in_pages.h"

#include "online/phone/ads.h"
#include "online/phone/store.h"
#include "scenes/kit/pages.h"

namespace potluck::scenes {
namespace {

constexpr int kPhoneLayer = kit::kDebugLayer + 50;

// Shows the placeholder for as long as the ad stand-in plays one.
class AdScreen : public Component {
 public:
  static inline Instance<AdScreen> instance;

  Ref<Object> screen;
  Ref<Image> progress;

 private:
  // It sits on the root and not on the screen it hides, so it can still update while no ad plays.
  void Awake() override {
    instance = this;
    object().SurviveSceneLoads();
  }

  void Update() override {
    const auto& playing = phone::Ads::Get().placeholder();
    screen->SetActive(playing.has_value());
    // The share already played: 3 of 12 seconds fill a quarter of the bar.
    if (playing) progress->fillAmount = playing->elapsed / playing->seconds;
  }
};

void BuildAd(Node root) {
  auto& ad = root.Add<AdScreen>();
  Node screen = root.Child("Ad").Hidden();
  ad.screen = screen;
  kit::Wall(screen);

  Node safe = screen.SafeChild();
  Node card = kit::Card(safe, "Card").Width(900).Padding(kit::kMargin).At(kCenter);
  kit::Pulse(kit::Icon(card, "Icon", "video", 260));
  kit::Heading(card, "Title", Term("StandIn/Ad_Title"));
  kit::Body(card, "Note", Term("StandIn/Ad_Note"));
  ad.progress = kit::Bar(card, "Progress").fill;
  kit::IconButton(safe, "SkipAd", "close").At(kTopRight, {-kit::kMargin, -kit::kMargin}).OnClick([] {
    phone::Ads::Get().Skip();
  });
}

void BuildStoreDialog(Node parent) {
  auto dialog = kit::Dialog(parent, "StoreDialog", Term("StandIn/Store_Title"), kit::Secondary);
  kit::Icon(dialog.body, "Icon", "shop", 180);
  const Ref<Text> price = kit::Heading(dialog.body, "Price");
  kit::Body(dialog.body, "Note", Term("StandIn/Store_Note"));

  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  const auto answer = [&](std::string name, kit::Tone tone, Term label, phone::Store::Outcome outcome) {
    // The click runs long after this function has returned, so the outcome is captured by value.
    kit::Button(buttons, std::move(name), tone, std::move(label))
        .OnClick(dialog.page, &UI_PageBase::ClosePage)
        .OnClick([outcome] { phone::Store::Get().Answer(outcome); });
  };
  answer("Cancel", kit::Quiet, Term("Common/Cancel"), phone::PurchaseFailureReason::UserCancelled);
  answer("Buy", kit::Primary, Term("Common/Buy"), std::nullopt);

  // The dialog struct is a local, so the listener keeps the page component and the price label
  // themselves.
  phone::Store::Get().OnAsk.Add(dialog.page, [&page = dialog.page, price](const phone::Product& product) {
    price->text = product.localizedPriceString;
    page.OpenPage();
  });
}

}  // namespace

void BuildStandInPages(Node parent) {
  // The surviving instance makes a second call do nothing.
  if (AdScreen::instance) return;
  Node root = parent.Child("Phone").Layer(kPhoneLayer);
  BuildStoreDialog(root);
  BuildAd(root);
}

}  // namespace potluck::scenes
