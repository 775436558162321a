#pragma once

#include <string_view>

#include "scenes/kit/pages.h"

namespace potluck::scenes {

class MainScene;

// A dialog with a picture, a text and an "OK" button that closes it.
kit::PageOf<UI_PageBase> BuildNotice(Node parent, std::string name, Term title, std::string_view icon, Term text,
                                     kit::Tone tone = kit::Danger);

// "LeaveKitchen", the five popups for a room that cannot be joined, the connection's pages, and the news at a start.
void BuildNotices(MainScene& scene);

}  // namespace potluck::scenes
