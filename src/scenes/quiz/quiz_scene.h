#pragma once

namespace potluck::scenes {

// What a host calls on a new device, in place of `StartGame`, to play the quiz. The game never opens it.
void StartQuiz();

}  // namespace potluck::scenes
