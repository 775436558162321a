#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "online/rooms/client.h"

namespace potluck::rooms {
namespace {

constexpr int kObjectScene = 1;  // stays loaded while match scenes come and go

}  // namespace

// The same on every host, so every client of a room finds the same phase.
double StreamPhase(std::string_view roomName) {
  std::uint32_t hash = 2166136261u;
  for (const char c : roomName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return kStreamInterval * (hash % 1000) / 1000;
}

void Client::Bind(View& view, ViewId id) {
  if (View* earlier = std::exchange(views_[id], view)) earlier->id_.reset();
  view.id_ = id;
}

View* Client::FindView(ViewId id) const {
  const auto found = views_.find(id);
  View* view = found == views_.end() ? nullptr : found->second.get();
  return view && !view->object().isDestroyed() ? view : nullptr;
}

// ---- Objects ----

View* Client::Instantiate(const Template& which) { return InstantiateAndMirror(which, false); }

View* Client::InstantiateRoomObject(const Template& which) {
  return isMaster() ? InstantiateAndMirror(which, true) : nullptr;
}

View* Client::InstantiateAndMirror(const Template& which, bool roomObject) {
  if (!canSend()) return nullptr;
  const wire::Instantiate order{{local_.number, ++room_->lastSerial}, which.name, roomObject};
  Send(order);
  return BuildObject(order);
}

void Client::Handle(wire::Instantiate& order) {
  if (room_) BuildObject(order);
}

View* Client::BuildObject(const wire::Instantiate& order) {
  View* view = nullptr;
  Object* root = potluck::Instantiate(order.templateName, Scenes::Root(kObjectScene), [&](Object& built) {
    view = built.GetComponent<View>();
    if (!view) return built.SetActive(false);  // a peer can name any template: this one must never wake
    const bool mine = order.view.creator == local_.number;
    view->owner_ = order.roomObject ? View::Owner::Room : mine ? View::Owner::ThisClient : View::Owner::OtherClient;
    Bind(*view, order.view);
    objects_.emplace_back(view);
  });
  if (!view) {
    Log::Warning("{} is no networked object", order.templateName);
    if (root) root->Destroy();
    return nullptr;
  }
  // The creator of a room object may be long gone.
  const Participant* creator = FindParticipant(order.view.creator);
  view->OnPhotonInstantiate(creator ? *creator : Participant{order.view.creator, {}, {}, nullptr});
  return view;
}

void Client::DestroyObjectsOf(int participant) {
  std::erase_if(objects_, [&](View* object) {
    if (!object) return true;
    if (object->owner_ == View::Owner::Room || object->id_->creator != participant) return false;
    views_.erase(*std::exchange(object->id_, std::nullopt));
    object->object().Destroy();
    return true;
  });
}

void Client::TransferControl(View& roomObject, int participant) {
  const bool isRoomObject = roomObject.id_ && !roomObject.id_->isScene() && roomObject.owner_ == View::Owner::Room;
  if (canSend() && isRoomObject) Send(wire::Transfer{*roomObject.id_, participant});
}

void Client::Handle(wire::Transfer& order) {
  if (View* view = FindView(order.view); view && room_) view->controller_ = order.controller;
}

// ---- Remote calls ----

void Client::SendCall(View& view, To to, std::string_view name, Values arguments) {
  if (!canSend() || !view.id_) return;
  const bool onlyHere = offline_ || (to == To::Master && isMaster());
  // It is sent before it runs here, so that the others get the calls that it causes after it.
  if (!onlyHere) Send(wire::Call{*view.id_, to, std::string(name), arguments});
  if (onlyHere || to == To::All || to == To::AllBuffered) view.Receive(name, arguments, OwnStamp());
}

void Client::ForgetSceneCalls(int serial) {
  if (canSend() && !offline_ && isMaster()) Send(wire::Forget{{0, serial}});
}

// A call for a view that is not there is dropped, never held: it would belong to an earlier match.
void Client::Handle(wire::Called& called) {
  if (!room_) return;
  room_->applied = std::max(room_->applied, called.sequence);
  View* view = FindView(called.call.view);
  if (!view) return;
  if (IsViaServer(called.call.to)) view->lastCall_ = called.sequence;
  view->Receive(called.call.name, called.call.arguments, called.sender);
}

// ---- Streams ----

void Client::SendStreams() {
  const auto tenth = static_cast<std::int64_t>(std::floor((time() - room_->streamPhase) / kStreamInterval));
  if (tenth <= room_->streamedTenth) return;
  room_->streamedTenth = tenth;

  wire::Stream stream{room_->applied, {}};
  for (const auto& [id, view] : views_) {
    if (!view || !view->isMine()) continue;
    Values values;
    Stream writer(Stream::Direction::Write, values);
    view->Serialize(writer);
    if (!values.empty()) stream.frames.push_back({id, std::move(values)});
  }
  if (!stream.frames.empty()) Send(std::move(stream));
}

void Client::Handle(wire::Stream& stream) {
  if (!room_) return;
  for (wire::Frame& frame : stream.frames) {
    View* view = FindView(frame.view);
    // A frame written before a call had reached its writer would undo that call here.
    if (!view || view->isMine() || stream.applied < view->lastCall_) continue;
    Stream reader(Stream::Direction::Read, frame.values);
    view->Serialize(reader);
    if (reader.failed()) Log::Warning("The stream of {} came with the wrong values", view->object().name);
  }
}

}  // namespace potluck::rooms
