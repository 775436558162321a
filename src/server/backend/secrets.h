#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace potluck::server {

// Makes the backend's random ids and secrets, and the forms in which secrets are stored.
class Secrets {
 public:
  // A seed makes every draw repeatable, which only a simulation may want. So does `cheapPasswords`.
  Secrets(std::optional<std::uint64_t> seed, bool cheapPasswords);

  // That many random bytes, in upper-case hexadecimal.
  std::string Draw(std::size_t bytes);

  // Moves a seeded source to the sequence of that number. A random one needs none.
  void SkipAhead(std::uint64_t sequence) { sequence_ = sequence; }

  // For long random secrets, which need neither salt nor a slow hash and must be found by value.
  static std::string Digest(std::string_view secret);

  // Empty when the memory for hashing was not to be had.
  std::string HashPassword(std::string_view password) const;
  static bool PasswordMatches(const std::string& hash, std::string_view password);

 private:
  std::optional<std::uint64_t> seed_;
  std::uint64_t sequence_ = 0;
  std::uint64_t draws_ = 0;
  bool cheapPasswords_;
};

}  // namespace potluck::server
