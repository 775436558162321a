#pragma once

namespace potluck::scenes {

class MainScene;

// The room's lobby page, its top bar, and the events that hide the menus during a match. Before the ways into a room,
// which open them.
void BuildRoomLobby(MainScene& scene);

}  // namespace potluck::scenes
