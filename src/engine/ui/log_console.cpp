/*
 * Builds a tab that opens a panel with the latest entries of the current device's log. The panel
 * starts hidden, and the tab and the close button switch it on and off. A fixed set of labels is
 * refilled when the log count changes, so no labels are created as the log grows.
 */
#include "engine/ui/log_console.h"

#include "engine/core/device.h"
#include "engine/core/lists.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/overlay_style.h"
#include "engine/ui/scroll_view.h"

namespace potluck {
namespace {

constexpr int kEntriesShown = 80;
constexpr int kLongestEntry = 400;  // code points
// Indexed by the entry's level, so a new level needs a colour here.
constexpr Color kLevelColors[] = {kWhite, Color::Rgb(0xffc233), Color::Rgb(0xff7a66)};

class LogConsole : public Component {
 public:
  static inline Instance<LogConsole> instance;

  Ref<Text> lines[kEntriesShown];
  Ref<ScrollView> scroller;

 private:
  void Update() override {
    const Device& device = Device::Current();
    if (std::exchange(shownCount_, device.logCount()) == device.logCount()) return;

    // Read before the labels change: only a reader already at the bottom is kept there.
    const bool following = scroller->normalizedPosition().y <= 0;
    const std::deque<LogEntry>& log = device.recentLog();
    for (int i = 0; i < kEntriesShown; ++i) {
      // The newest entry takes the last label. With 100 entries the labels show 20 to 99; with 30,
      // the first 50 labels are hidden.
      const int index = Count(log) - kEntriesShown + i;
      lines[i]->object().SetActive(index >= 0);
      if (index < 0) continue;
      lines[i]->text = TruncateUtf8(log[index].text, kLongestEntry);
      lines[i]->color = kLevelColors[static_cast<int>(log[index].level)];
    }
    if (following) scroller->SetVerticalNormalizedPosition(0);
  }

  // No count equals -1, so the first update fills or hides the labels even when the log is empty.
  int64_t shownCount_ = -1;
};

void BuildConsole(Node root) {
  const Node tab = root.Box("LogTab", kBlack.WithAlpha(0.35f), 14).Size(64, 96).At(kLeft, {-8, 0});
  tab.Label("Label", "log", 26);

  const Node panel = root.Box("LogPanel", Color::Rgb(0x15110f).WithAlpha(0.95f)).BlocksPointer().Hidden();
  const Node column = panel.SafeChild().AsColumn(20).Padding(24);
  const Node list = column.ScrollColumn("Entries", 8);
  auto& console = panel.Add<LogConsole>();
  console.scroller = list.Parent();
  for (Ref<Text>& line : console.lines) line = list.Label("Entry", "", 28).Align(kLeft);
  LogConsole::instance = &console;

  tab.OnClick(panel, &Object::SetActive, true);
  overlay::TextButton(column, "Close").OnClick(panel, &Object::SetActive, false);
}

}  // namespace

void StartLogConsole() {
  if (!LogConsole::instance) overlay::Build("LogConsole", SortingLayer::kConsole, BuildConsole);
}

}  // namespace potluck
