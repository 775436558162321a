/*
 * Builds the daily gifts dialog and the two tile templates that LoginRewardUI works with. The code
 * here makes empty tiles and rows and hands references to the components, which fill them. The
 * dialog's open event starts the page through Open, and both the close button and the Collect
 * button go to TryClose, so collecting and leaving share one path.
 */
#include "economy/rewards/login_reward_slot.h"
#include "economy/rewards/login_reward_ui.h"
#include "scenes/economy/avatar.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

constexpr float kDayHeight = 250;

// `rewards` is the number of item places the tile offers, two on an ordinary day and four on the
// last one. The whole tile is the button that collects.
void BuildDay(Node root, Color color, int rewards) {
  auto& slot = root.Width(1).Grow().Add<LoginRewardSlot>();
  root.OnClick(slot, &LoginRewardSlot::TryCollect);
  root.Box("Ground", color, 32);
  slot.activeOverlays = {kit::Pulse(root.Box("Today", kit::kYellow, 32).Outline(kit::kOutline, kit::kInk).Inset(6))};

  Node content = root.Column("Content").Padding(14);
  slot.dayParameter = kit::Body(content, "Day", Term("Rewards/Day")).OneLine();
  // Four places are spread 56 apart, while two sit close together with a gap of 4.
  Node goods = content.Row("Goods", rewards > 2 ? 56 : 4).Grow();
  for (int i = 0; i < rewards; ++i) {
    // The column starts hidden and the slot is given its two children, not the column itself.
    // Showing an item therefore means activating the parent of its icon.
    Node item = goods.Column("Item").Hidden();
    slot.itemSlots.push_back({kit::Icon(item, "Icon", "", 112), kit::Body(item, "Amount").OneLine()});
  }
  slot.exclusiveObj = kit::Icon(root, "Exclusive", "crown", 90).At(kTopRight, {-16, -12}).Pivot(kCenter).Rotate(-14);

  Node collected = root.Box("Collected", kit::kCream.WithAlpha(0.65f), 32);
  kit::PopIn(kit::Icon(collected, "Tick", "check", 120));
  slot.inactiveOverlays = {collected};
}

// One of these greets the player.
void BuildHosts(Node holder) {
  Node chef = BuildAvatar(holder, "Chef", 300, AvatarImageController::Type::shop);
  chef.Get<AvatarImageController>().applyRandomCharacterOnEnable = true;
  kit::Icon(holder, "Cat", "Items/cat_awake#fff6e3", 210).At(kBottom, {0, 10});
}

}  // namespace

void BuildLoginRewards(MainScene& scene) {
  auto dialog = kit::Dialog(scene.sheets, "LoginRewards", Term("Rewards/Daily_Gifts"));
  auto& page = dialog.root.Add<LoginRewardUI>();
  dialog.page.OpenPageEvent.Wire(page, &LoginRewardUI::Open);
  dialog.body.Gap(kit::kGap).Move(0, -110);
  kit::CloseButton(dialog).OnClick(page, &LoginRewardUI::TryClose);

  // Floating keeps the hosts out of the column's layout, and as first sibling they come before the
  // rows and texts made below.
  Node hosts = dialog.body.Child("Hosts").Floating().Size(300).At(kTop, {0, 345});
  hosts->SetAsFirstSibling();
  BuildHosts(hosts);
  page.characterHolder = hosts;

  page.itemTemplate = DefineTemplate("LoginRewards/Day", [](Node root) { BuildDay(root, kit::kSand, 2); });
  page.exlcusiveTemplate =
      DefineTemplate("LoginRewards/LastDay", [](Node root) { BuildDay(root, kit::kPurple.WithAlpha(0.3f), 4); });
  for (Ref<Object>& row : page.itemHolders) row = dialog.body.Row("Days", kit::kGap).Height(kDayHeight);

  Node today = kit::Heading(dialog.body, "Today", Term("Rewards/Today")).OneLine();
  // One heading serves as both the label for today and the sign that something can be collected.
  page.today = today;
  page.collectable = today;
  page.collectNewBar =
      kit::Button(dialog.body, "Collect", kit::Primary, Term("Common/Collect")).OnClick(page, &LoginRewardUI::TryClose);

  Node next = dialog.body.Column("Next").Height(236);
  page.nextReward = next;
  page.nextDay = kit::Heading(next, "Day", Term("Rewards/Next_Day")).OneLine();
  page.timer = kit::Outlined(next, "Timer", "", kit::kTitleText, kit::kYellow);
}

}  // namespace potluck::scenes
