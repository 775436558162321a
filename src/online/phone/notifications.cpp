/*
 * Keeps the registered channels in memory and writes the pending notification to a file. A channel
 * has to be registered before Schedule names it. CancelAll deletes the file and leaves the
 * channels registered.
 */
#include "online/phone/notifications.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/data/json.h"

namespace potluck::phone {

void Notifications::RegisterChannel(Channel channel) {
  // Schedule takes the first channel with a matching id, so an old one left here would hide its
  // replacement.
  std::erase_if(channels_, [&](const Channel& old) { return old.id == channel.id; });
  channels_.push_back(std::move(channel));
}

void Notifications::CancelAll() { App::Files().Delete(kFileName); }

void Notifications::Schedule(const std::string& channelId, const Notification& notification) {
  const auto channel = std::ranges::find(channels_, channelId, &Channel::id);
  // An unknown channel leaves the file as it was.
  if (channel == channels_.end()) return Log::Warning("No notification channel {}", channelId);
  // The channel's details are copied in, so registering it anew does not change a notification
  // already written.
  const Json pending = Json::Object({{"channel", channel->id},
                                     {"channelName", channel->name},
                                     {"channelDescription", channel->description},
                                     {"importance", channel->importance},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"smallIcon", notification.smallIcon},
                                     {"largeIcon", notification.largeIcon},
                                     {"fireTime", notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss")}});
  if (!App::Files().Write(kFileName, pending.Pretty())) Log::Warning("Could not write {}", kFileName);
}

}  // namespace potluck::phone
