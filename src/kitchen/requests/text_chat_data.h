#pragma once

#include <string>

#include "engine/core/sprite.h"
#include "engine/data/asset.h"

namespace potluck {

// A canned chat phrase.
class TextChatData : public Asset {
 public:
  Sprite browsingIcon;
  std::string locKey;
  std::string phrase;  // what is sent; each client shows it in its own language
  bool hideInChat = false;
  FIELDS(browsingIcon, locKey, phrase, hideInChat)

  std::string locPhrase() const;
};

}  // namespace potluck
