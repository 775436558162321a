#include "online/rooms/network_clock.h"

#include <algorithm>
#include <limits>

namespace potluck::rooms {
namespace {

constexpr double kSmoothing = 0.5;
constexpr double kAgeing = 0.002;  // seconds added to the best round trip at each ping, since clocks drift

}  // namespace

void NetworkClock::Reset(double local, double server) {
  offset_ = server - local;
  floor_ = 0;
  bestRoundTrip_ = std::numeric_limits<double>::infinity();
  roundTrip_ = 0;
}

// The quickest exchange says most: the server read its clock within half of it from the middle.
void NetworkClock::Observe(double local, double server, double roundTrip) {
  roundTrip_ = roundTrip_ == 0 ? roundTrip : roundTrip_ + (roundTrip - roundTrip_) * kSmoothing;
  bestRoundTrip_ += kAgeing;
  if (roundTrip > bestRoundTrip_) return;
  bestRoundTrip_ = roundTrip;
  floor_ = Read(local);
  offset_ = server + roundTrip / 2 - local;
}

double NetworkClock::Read(double local) const { return std::max(floor_, local + offset_); }

}  // namespace potluck::rooms
