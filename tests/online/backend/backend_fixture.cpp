/*
 * Runs a backend and its clients on one simulated clock, which Step moves by a fiftieth of a
 * second: packets are delivered first, then the server ticks, then the callers' devices.
 */
#include "online/backend/backend_fixture.h"

namespace potluck::backend {
namespace {

constexpr double kFrame = 1.0 / 50;

}  // namespace

BackendFixture::BackendFixture(rooms::MakeTransport makeTransport) : makeTransport_(std::move(makeTransport)) {
  settings.development = true;
  settings.cheapPasswords = true;
  Restart();
}

void BackendFixture::Restart() {
  // The transport and the controls are built on the server, so they go before emplace destroys the
  // old one.
  transport.reset();
  controls.reset();
  server.emplace(settings, [this] { return date; }, [this](std::string_view line) { serverLog.emplace_back(line); });
  controls.emplace(*server);
  transport = makeTransport_(*server);
}

void BackendFixture::Step() {
  now_ += kFrame;
  transport->Deliver(now_);
  server->Tick(now_);
  for (Caller& caller : callers_) caller.frames.Tick(caller.device, kFrame);
}

void BackendFixture::Wait(double seconds) {
  // Rounds up to whole frames: from zero, 0.05 seconds takes three steps of 0.02.
  for (const double end = now_ + seconds; now_ < end;) Step();
}

BackendFixture::Caller& BackendFixture::Stranger() {
  // A deque that grows at its end leaves references to its elements valid, so a test can hold
  // several callers.
  Caller& caller = callers_.emplace_back();
  caller.host.connect = [this](std::string_view) { return transport->Connect(link); };
  return caller;
}

BackendFixture::Caller& BackendFixture::SignedIn(const std::string& deviceId) {
  Caller& caller = Stranger();
  caller.id = Ask(caller, LoginWithDevice{{deviceId, "model", "system"}})->playerId;
  return caller;
}

}  // namespace potluck::backend
