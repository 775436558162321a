// The pages around the login and the connection to the backend.
#pragma once

#include "engine/ui/node.h"

namespace potluck {
class PlayFabUI;
class UI_PageBase;
}  // namespace potluck

namespace potluck::scenes {

// For the start-up scene. The panel opens when a login needs credentials; a development build also has a button for it.
PlayFabUI& BuildLoginPanel(Node parent);
UI_PageBase& BuildReconnectingPage(Node parent);
void BuildOfflineBanner(Node parent);  // the reload is offered by an alert over it

// For the main scene.
void BuildConnectionLostPage(Node parent);  // offers a reload

}  // namespace potluck::scenes
