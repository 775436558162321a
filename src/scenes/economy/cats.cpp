/*
 * Puts three cats on the counter, each with a sleeping and a waking picture, a gift bubble and a
 * countdown bubble. BuildCat makes what they share for a given slot type, and BuildDailyCat and
 * BuildVideoCat then fill the gift bubble. The gift and video cats also get a dialog that opens
 * when their slot raises OnUnavailable. The cats start hidden and are shown by the feature lock on
 * the counter top.
 */
#include "scenes/economy/cats.h"

#include "economy/locks/feature_locker.h"
#include "economy/rewards/ad_cat_slot.h"
#include "economy/rewards/daily_cat_slot.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

constexpr float kCatSize = 180;

struct Breed {
  const char* name;
  const char* fur;
  float x;  // from the middle of the counter
};

constexpr Breed kGiftCat{"GiftCat", "#ffa64d", -445};
constexpr Breed kVideoCat{"VideoCat", "#a9b4bd", -275};
constexpr Breed kLoginCat{"LoginCat", "#fff6e3", 300};

// The fur colour is part of the picture's name: the gift cat awake is Items/cat_awake#ffa64d.
std::string Awake(const Breed& breed) { return Format("Items/cat_awake{}", breed.fur); }
std::string Asleep(const Breed& breed) { return Format("Items/cat_asleep{}", breed.fur); }

// Gives the cat with the bubble over its head still empty.
template <class Slot>
Slot& BuildCat(Node counter, const Breed& breed) {
  Node cat = counter.Child(breed.name).Size(170, 320).At(kBottom, {breed.x, -12});
  auto& slot = cat.Add<Slot>();
  cat.OnClick(slot, &Slot::PressCat);
  slot.icon = kit::Icon(cat, "Asleep", Asleep(breed), kCatSize).At(kBottom);
  slot.iconActive = kit::Icon(cat, "Awake", Awake(breed), kCatSize).At(kBottom).Hidden();

  const auto bubble = [&](const char* name) {
    return cat.Box(name, kit::kCream, 36).Outline(5, kit::kInk).Size(150, 116).At(kTop, {0, -20}).Hidden();
  };
  slot.collect = kit::Bob(bubble("Gift"), 10);
  // At 96 high it is 20 shorter than the gift bubble, and moving it 20 down keeps the lower edges
  // level.
  Node countdown = bubble("Countdown").Height(96).Move(0, -20);
  slot.cooldownObj = countdown;
  slot.cooldownText = kit::Body(countdown, "Time").Inset({10, 6});
  return slot;
}

template <class Slot>
void BuildNapDialog(MainScene& scene, Slot& slot, const Breed& breed) {
  auto dialog = kit::Dialog(scene.popups, Format("{}Nap", breed.name), Term("Rewards/Nap_Time"), kit::Secondary);
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Icon(dialog.body, "Cat", Asleep(breed), 320);
  kit::Body(dialog.body, "Hint", Term("Rewards/Nap_Hint"));
  // One press does both: it asks the slot for the reminder and closes the dialog.
  kit::WithIcon(kit::Button(dialog.body, "Remind", kit::Primary, Term("Rewards/Remind_Me")), "bell")
      .OnClick(slot, &Slot::NotifyMe)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
  slot.OnUnavailable.Wire(dialog.page, &UI_PageBase::OpenPage);
}

DailyCatSlot& BuildDailyCat(Node counter, const Breed& breed, bool asLoginReward) {
  auto& slot = BuildCat<DailyCatSlot>(counter, breed);
  slot.asLoginReward = asLoginReward;
  // BuildCat has already set collect, so the icon can go inside the gift bubble and show only with
  // it.
  slot.rewardIcon = kit::Icon(*slot.collect, "Reward", "calendar", 88);
  return slot;
}

AdCatSlot& BuildVideoCat(Node counter) {
  auto& slot = BuildCat<AdCatSlot>(counter, kVideoCat);
  Node bubble = Node(*slot.collect).AsColumn().Padding(8);
  kit::Icon(bubble, "Video", "video", 58);
  slot.videoAdsLeftText = kit::Caption(bubble, "Left").OneLine();
  return slot;
}

}  // namespace

void BuildCats(MainScene& scene, Node counter) {
  Node top = counter.Child("CounterTop");
  Node cats = top.Child("Cats").Hidden();
  // The locker sits on the parent, not on the cats, so it stays active while it switches them off.
  FeatureLocker& locker = AddFeatureLocker(top, Feature::CounterTop);
  locker.onLock.Wire(cats, &Object::SetActive, false);
  locker.onUnlock.Wire(cats, &Object::SetActive, true);

  BuildNapDialog(scene, BuildDailyCat(cats, kGiftCat, false), kGiftCat);
  BuildNapDialog(scene, BuildVideoCat(cats), kVideoCat);
  // Unlike the other two, this cat gets no nap dialog.
  Node loginCat = BuildDailyCat(cats, kLoginCat, true).object();
  kit::Icon(loginCat, "Calendar", "calendar", 84).At(kBottomRight, {50, 8});
}

}  // namespace potluck::scenes
