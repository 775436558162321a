#pragma once

#include "engine/core/core.h"

namespace potluck {

class Text;
class Tool;
class UIController;

// The bubble in which an ingredient says what could be done with it.
class ActionAssist : public Component {
 public:
  void SetAssistBin() { Show(binPanel); }
  void SetAssistRecipe() { Show(combinePanel); }
  void SetAssistSend() { Show(sendPanel); }
  void SetAssistTool(const Tool& tool);
  void CloseAll();

  // Set by the template.
  Ref<UIController> panelHolder;
  Ref<Object> actionPanel, combinePanel, sendPanel, binPanel;
  Ref<Text> textAction;
  HookOf<bool /*upwards*/> onArrowPoints;  // so that the bubble can keep out of its way

 private:
  void OnDisable() override { CloseAll(); }

  void Show(Object* content);
};

}  // namespace potluck
