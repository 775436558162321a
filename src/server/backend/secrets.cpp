/*
 * Draws random ids and secrets through libsodium and turns secrets into the forms that are stored.
 * Digest gives equal text for equal input, so its result can be looked up; HashPassword salts each
 * hash, so only PasswordMatches can compare it.
 */
#include "server/backend/secrets.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <cstdlib>
#include <span>
#include <vector>

namespace potluck::server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

}  // namespace

Secrets::Secrets(std::optional<std::uint64_t> seed, bool cheapPasswords)
    : seed_(seed), cheapPasswords_(cheapPasswords) {
  if (sodium_init() < 0) std::abort();  // no source of randomness: nothing made here would be secret
}

std::string Secrets::Draw(std::size_t bytes) {
  std::vector<unsigned char> drawn(bytes);
  if (seed_) {
    // The seed fills 32 bytes: three numbers and a zero. Counting draws gives each one its own
    // key; without that, equal lengths would repeat the same bytes.
    const std::array<std::uint64_t, randombytes_SEEDBYTES / 8> key{*seed_, sequence_, ++draws_};
    randombytes_buf_deterministic(drawn.data(), bytes, reinterpret_cast<const unsigned char*>(key.data()));
  } else {
    randombytes_buf(drawn.data(), bytes);
  }
  return Hex(drawn);
}

std::string Secrets::Digest(std::string_view secret) {
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(digest);
}

std::string Secrets::HashPassword(std::string_view password) const {
  const auto passes = cheapPasswords_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = cheapPasswords_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0) return {};
  // The text carries its own salt and limits, so PasswordMatches needs neither.
  return hash.data();
}

bool Secrets::PasswordMatches(const std::string& hash, std::string_view password) {
  // An empty hash, as HashPassword returns on failure, matches no password.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace potluck::server
