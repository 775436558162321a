/*
 * Shows one hint at a time in a shared holder, and words a tool's hint by looking up the tool's ID
 * in a table of verbs.
 */
#include "kitchen/hints/action_assist.h"

#include "engine/ui/text.h"
#include "foundation/data/tool_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/objects/tool.h"

namespace potluck {
namespace {

constexpr std::pair<std::string_view, const char*> kVerbs[] = {
    {"CB", "Game/Chop_Me"}, {"SI", "Game/Wash_Me"},  {"CP", "Game/Cook_Me"},
    {"FP", "Game/Fry_Me"},  {"GR", "Game/Grill_Me"}, {"OV", "Game/Bake_Me"},
};

}  // namespace

void ActionAssist::SetAssistTool(const Tool& tool) {
  for (const auto& [toolID, verb] : kVerbs) {
    if (toolID == tool.toolData()->uniqueID) textAction->SetTerm(verb);
  }
  Show(actionPanel);
}

void ActionAssist::Show(Object* content) {
  // One pass sets all four, so the previous hint goes as the new one comes.
  for (Object* panel : {actionPanel, combinePanel, sendPanel, binPanel}) panel->SetActive(panel == content);
  if (!panelHolder->isShow()) panelHolder->Show();
}

void ActionAssist::CloseAll() {
  // The holder alone is hidden; the panel inside stays active until the next Show.
  if (panelHolder) panelHolder->Hide();
}

}  // namespace potluck
