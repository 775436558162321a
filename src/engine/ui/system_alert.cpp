/*
 * Builds an alert as an overlay whose root carries an AlertWindow, which closes it again. Buttons
 * and the back key both end in Choose, so either way out destroys the overlay and then runs its
 * callback. No list of open alerts is kept: a component lookup tells which is on top and whether
 * there is one.
 */
#include "engine/ui/system_alert.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/interface_service.h"
#include "engine/ui/overlay_style.h"

namespace potluck {
namespace {

class AlertWindow : public Component {
 public:
  bool cancelable = true;
  Callback<> onCancel;

  void Choose(const Callback<>& action) {
    object().Destroy();
    action();
  }

 private:
  void Awake() override { InterfaceService::Get().onKeys.Add(this, &AlertWindow::ReadKeys); }

  // The top alert takes the back key even when that does not close it.
  void ReadKeys() {
    if (!Input::WasPressed(Key::Back)) return;
    const std::vector<AlertWindow*> open = FindComponents<AlertWindow>();
    // Each open alert listens for the same key press; without this test, one press could close
    // several.
    if (open.empty() || open.back() != this) return;
    Input::Consume(Key::Back);
    if (cancelable) Choose(onCancel);
  }
};

}  // namespace

void ShowAlert(const SystemAlert& alert) {
  overlay::Build("SystemAlert", SortingLayer::kAlert, [&](Node root) {
    auto& window = root.Add<AlertWindow>();
    window.cancelable = alert.cancelable;
    window.onCancel = alert.onCancel;
    root.Box("Shade", kBlack.WithAlpha(0.6f)).BlocksPointer();

    const Node card = overlay::Card(root, "Card").Width(900).HugHeight().AsColumn(36).Padding(56);
    if (!alert.title.empty()) {
      overlay::Ribbon(card, alert.title);
      card.Padding(56, 56 + 70, 56, 56);  // below the ribbon's lower half
    }
    if (!alert.message.empty()) card.Label("Message", alert.message, 46, overlay::kInk).PlainText();
    // With no buttons the row stays empty, and only the back key is left to close the alert, if it
    // is cancelable.
    const Node choices = card.Row("Choices", 24);
    for (const SystemAlert::Choice& choice : alert.buttons) {
      overlay::TextButton(choices, choice.label).Grow().OnClick(window, &AlertWindow::Choose, choice.action);
    }
  });
}

bool AnAlertIsShown() { return FindComponent<AlertWindow>() != nullptr; }

}  // namespace potluck
