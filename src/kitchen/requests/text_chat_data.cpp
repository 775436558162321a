/*
 * Looks up a chat phrase under its key, handing the raw phrase along as well.
 */
#include "kitchen/requests/text_chat_data.h"

#include "foundation/localization/localization.h"

namespace potluck {

REGISTER_ASSET(TextChatData);

std::string TextChatData::locPhrase() const { return Localization::Term("Game/Chat_" + locKey, phrase); }

}  // namespace potluck
