/*
 * Decides whether this client writes a view's stream and runs incoming remote calls on the view,
 * leaving binding and sending to the one Client.
 */
#include "online/rooms/view.h"

#include "engine/core/log.h"
#include "online/rooms/client.h"

namespace potluck::rooms {

std::string Participant::displayText() const { return Format("#{} {}", number, userId); }

bool View::isMine() const {
  if (owner_ != Owner::Room) return owner_ == Owner::ThisClient;
  const Client& client = Client::Get();
  if (!id_ || !client.inRoom()) return false;
  // With controller_ at 0 the answer follows the master role, so it changes with a master switch
  // though the view itself does not.
  return controller_ == 0 ? client.isMaster() : controller_ == client.local().number;
}

Sender View::sender() const { return sender_ ? *sender_ : Client::Get().OwnStamp(); }

void View::BindSceneSerial(int serial) { Client::Get().Bind(*this, {0, serial}); }

void View::Send(To to, std::string_view name, Values arguments) {
  Client::Get().SendCall(*this, to, name, std::move(arguments));
}

void View::Receive(std::string_view name, const Values& arguments, const Sender& sender) {
  // From the back, so that a derived class's Accept holds over its base's.
  const auto receiver = std::ranges::find(receivers_.rbegin(), receivers_.rend(), name, &Receiver::name);
  if (receiver == receivers_.rend()) return Log::Warning("{} accepts no remote call {}", object().name, name);

  // A called method may send a call that runs here at once, so Receive can nest. Putting the outer
  // stamp back keeps sender() right for the rest of the first method.
  const Sender* outer = std::exchange(sender_, &sender);
  if (!receiver->invoke(*this, arguments)) Log::Warning("Remote call {} came with the wrong arguments", name);
  sender_ = outer;
}

}  // namespace potluck::rooms
