#pragma once

#include "engine/core/core.h"

namespace potluck {

class Image;
class Text;

// A progress bar in one of the three star colours. The score screen uses only the first three fields.
struct RankFill {
  Ref<Object> rankFillObj;
  Ref<Image> image;
  Ref<Text> text;

  Ref<Object> cooldownObj, collect, incomplete, eventItemIcon;
  Ref<Image> eventIconImage;
};

}  // namespace potluck
