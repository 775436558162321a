#pragma once

namespace potluck::rooms {

// Estimates the server's clock from pings. All times are seconds; `local` is the device's real time.
class NetworkClock {
 public:
  // Starts afresh from a time that the server read a moment ago.
  void Reset(double local, double server);
  void Observe(double local, double server, double roundTrip);

  double Read(double local) const;  // never less than an earlier reading
  double roundTrip() const { return roundTrip_; }

 private:
  double offset_ = 0;
  double floor_ = 0;
  double bestRoundTrip_ = 0;
  double roundTrip_ = 0;
};

}  // namespace potluck::rooms
