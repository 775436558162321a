#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace potluck {

// A reliable, ordered stream of whole messages to the server. It is polled and never blocks; destroying it closes it.
class Socket {
 public:
  enum class State { Connecting, Open, Closed };

  virtual ~Socket() = default;

  virtual State state() const = 0;
  // Whether it has ever been open, whatever it is now: the server was reached, even if it has closed the link since,
  // perhaps before this side's code saw it open, as on a long frame.
  virtual bool opened() const = 0;
  virtual void Send(std::string_view message) = 0;   // held while connecting, dropped once closed
  virtual std::optional<std::string> Receive() = 0;  // what arrived before a close can still be read
};

}  // namespace potluck
