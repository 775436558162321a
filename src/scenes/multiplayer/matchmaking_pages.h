#pragma once

namespace potluck::scenes {

class MainScene;

// The ways into a room: the solo, party and online pages with their rows, and the three loading pages between them,
// the room and a match.
void BuildMatchmaking(MainScene& scene);

void BuildLoadingPages(MainScene& scene);  // part of the above

}  // namespace potluck::scenes
