/*
 * Builds the tasks sheet, the template of its rows and the popup that celebrates an achievement.
 * Challenges receives the list and the row template; each row holds the nodes for a task under
 * way, ready and complete side by side, and its ChallengeUI has a reference to each so that it can
 * switch between them. The link to the feature's lock waits until the whole scene is built.
 */
#include "economy/locks/feature_locker.h"
#include "economy/tasks/achievement_complete.h"
#include "economy/tasks/challenge_ui.h"
#include "economy/tasks/challenges.h"
#include "engine/ui/scroll_view.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

constexpr float kRewardWidth = 230;

// The ready line lives inside Goal, so it can only be seen while Goal is shown and shares it with
// the progress bar. Done is a sibling, so it can take the place of the whole goal.
void BuildTaskGoal(Node parent, ChallengeUI& row) {
  Node goal = parent.Column("Goal", 14);
  row.inProgressTaskObj = goal;
  row.title = kit::Body(goal, "Title").OneLine().Align(kLeft);
  const kit::BarParts bar = kit::Bar(goal, "Progress", kit::kGreen, 58);
  row.fill = bar.fill;
  row.progressText = kit::Outlined(bar.frame, "Count", "", kit::kSmallText).OneLine();

  // A task that is ready keeps its name, and cheers.
  Node ready = goal.Row("Ready", 12).Align(kLeft);
  // Made last but moved to the front, which gives the order Ready, Title, Progress and puts the
  // cheering line above the bar.
  ready->SetAsFirstSibling();
  row.collectNowText = ready;
  kit::Icon(ready, "Star", "star", 56);
  row.collectTitle = kit::Body(ready, "Title").OneLine().Align(kLeft).Grow();

  Node done = parent.Column("Done");
  row.completeObj = done;
  row.completeTitle = kit::Body(done, "Title").OneLine().Align(kLeft).Tint(kit::kSoftInk);
  kit::Caption(done, "Note", Term("Task/All_Done")).Align(kLeft);
}

// The three looks of the reward share one parent of fixed size, so the row keeps its shape
// whichever is shown.
void BuildTaskReward(Node parent, ChallengeUI& row) {
  Node waiting = kit::Tile(parent, "Reward").AsRow(8).Padding(12);
  row.inProgressRewardObj = waiting;
  row.inProgressRewardImage = kit::Icon(waiting, "Icon", "", 88);
  row.inProgressRewardQuantity = kit::Body(waiting, "Amount").OneLine();
  Node done = parent.Box("Collected", kit::kSand, 32);
  row.completeRewardOverlay = done;
  kit::Icon(done, "Tick", "check", 88);

  Node collect = kit::Pulse(kit::WithIcon(kit::Button(parent, "Collect", kit::Primary, "", kit::kBodyText), ""));
  collect.OnClick(row, &ChallengeUI::CollectReward);
  row.collectRewardObj = collect;
  // Relies on WithIcon having made a descendant called "Icon", even for the blank picture passed
  // above. The result is dereferenced unchecked, so the name has to stay the same.
  row.collectRewardImage = Node(*collect->FindDescendant("Icon")).Size(76);
  row.collectRewardQuantity = kit::LabelOf(collect);
}

void BuildTaskRow(Node root) {
  auto& row = root.AsColumn().Add<ChallengeUI>();
  Node card = kit::Card(root, "Card").AsRow(kit::kGap).Padding(36, 24, 24, 24);
  BuildTaskGoal(card.Child("Text").Height(kit::kButtonHeight).Grow(), row);
  BuildTaskReward(card.Child("Prize").Size(kRewardWidth, kit::kButtonHeight), row);
}

void BuildStepStar(Node root) {
  kit::Icon(root.Size(96), "Empty", "star_empty");
  // Only the full star is handed over, so the empty one remains beneath it as the mark of a step
  // not yet taken.
  root.Add<ChallengeStar>().completeStar = kit::PopIn(kit::Icon(root, "Star", "star"), 0.25f);
}

void BuildAchievement(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "Achievement", "", kit::Gold);
  dialog.page.OpenPageEvent.Wire(kit::Sound("reward"));
  auto& popup = dialog.root.Add<AchievementComplete>();
  popup.challengeCategory = dialog.title;
  popup.challengeName = kit::Heading(dialog.body, "Name");
  // As high as one star, 96, so the dialog does not change height when the stars are added.
  popup.stepStarParent = dialog.body.Row("Steps", 8).Height(96);
  popup.stepStarPrefab = DefineTemplate("Tasks/Star", BuildStepStar);

  Node reward = kit::Tile(dialog.body, "Reward").AsRow(kit::kGap).Padding(32);
  popup.rewardImage = kit::Bob(kit::Icon(reward, "Icon", "", 200));
  popup.rewardQuantity = kit::Outlined(reward, "Amount", "", kit::kHugeText, kit::kYellow);
  popup.challengeDescription = kit::Body(dialog.body, "Description");
  kit::Button(dialog.body, "Continue", kit::Primary, Term("Common/Continue"))
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
}

}  // namespace

void BuildTasks(MainScene& scene) {
  auto sheet = kit::Sheet(scene.sheets, "Tasks", Term("Task/Tasks"));
  // On the panel, so that it is enabled at each opening.
  auto& page = sheet.panel.Add<Challenges>();
  page.challengePrefab = DefineTemplate("Tasks/Row", BuildTaskRow);
  Node rows = sheet.body.ScrollColumn("List", 18);
  page.careerChallengeHolder = rows;
  sheet.page.OpenPageEvent.Wire(rows.Parent().Get<ScrollView>(), &ScrollView::SetVerticalNormalizedPosition, 1.f);

  // On the sheet's root, apart from Challenges on the panel. The two refer to each other, so the
  // updater has to be added before the link back can be set.
  page.updater = sheet.root.Add<ChallengeUpdater>();
  page.updater->challenges = page;
  scene.WhenBuilt([&scene, &page] { page.homeScreenNotification = FindFeatureLocker(scene, Feature::Tasks); });
  BuildAchievement(scene);
}

}  // namespace potluck::scenes
