// What the page's script gives the program: each of these is a function of potluck.js, called synchronously.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#define POTLUCK_FROM_PAGE(name) __attribute__((import_module("potluck"), import_name(#name)))

namespace potluck::browser {

extern "C" {
// Bytes that the page holds for the program: a call that answers with a length leaves that many here.
POTLUCK_FROM_PAGE(take) void take(char* into);

POTLUCK_FROM_PAGE(now) double now();  // milliseconds since 1970, UTC
POTLUCK_FROM_PAGE(secret) uint32_t secret();
POTLUCK_FROM_PAGE(info) int32_t info(int32_t which);  // the length of a text of SystemInfo, see InfoText
POTLUCK_FROM_PAGE(write_log) void write_log(int32_t level, const char* text, int32_t length);
POTLUCK_FROM_PAGE(open_url) void open_url(const char* url, int32_t length);

POTLUCK_FROM_PAGE(file_read) int32_t file_read(const char* name, int32_t length);  // -1 when there is none
POTLUCK_FROM_PAGE(file_write) int32_t file_write(const char* name, int32_t length, const char* contents, int32_t size);
// Adds to the end of a file, as one write: a log grows without being read back and written whole.
POTLUCK_FROM_PAGE(file_append)
int32_t file_append(const char* name, int32_t length, const char* more, int32_t size);
POTLUCK_FROM_PAGE(file_delete) void file_delete(const char* name, int32_t length);  // an empty name: all of them

POTLUCK_FROM_PAGE(socket_open) int32_t socket_open(const char* path, int32_t length);
POTLUCK_FROM_PAGE(socket_state) int32_t socket_state(int32_t socket);    // as Socket::State
POTLUCK_FROM_PAGE(socket_opened) int32_t socket_opened(int32_t socket);  // 1 once it has been open, also after a close
POTLUCK_FROM_PAGE(socket_send) void socket_send(int32_t socket, const char* message, int32_t length);
POTLUCK_FROM_PAGE(socket_receive) int32_t socket_receive(int32_t socket);  // -1 when nothing is waiting
POTLUCK_FROM_PAGE(socket_close) void socket_close(int32_t socket);

POTLUCK_FROM_PAGE(measure_text) float measure_text(const char* text, int32_t length);
// Writes a Texture to `texture`.
POTLUCK_FROM_PAGE(text_texture)
void text_texture(const char* text, int32_t length, float size, float grow, void* texture);
POTLUCK_FROM_PAGE(svg_texture) uint32_t svg_texture(const char* svg, int32_t length, int32_t width, int32_t height);
POTLUCK_FROM_PAGE(release_texture) void release_texture(uint32_t texture);
// `repeated` is 1 when the list is the one drawn last.
POTLUCK_FROM_PAGE(draw)
void draw(int32_t width, int32_t height, const void* vertices, int32_t vertexCount, const uint32_t* indices,
          int32_t indexCount, const void* batches, int32_t batchCount, int32_t repeated);

// In the pixels of the canvas, from its top left corner.
POTLUCK_FROM_PAGE(show_keyboard) void show_keyboard(int32_t kind, float left, float top, float width, float height);
POTLUCK_FROM_PAGE(hide_keyboard) void hide_keyboard();

// Only where the page was opened to be driven by a test: one touch of the test's finger, in the page's pixels, which
// the finger made so many seconds ago.
POTLUCK_FROM_PAGE(driven_touch) void driven_touch(int32_t kind, float x, float y, double ago);
POTLUCK_FROM_PAGE(hand_text) void hand_text(const char* text, int32_t length);
}

// The texts of SystemInfo that come from the page.
enum class InfoText : int32_t {
  UserAgent,
  Language,
  ServerHost,
  Secure,
  MemoryMegabytes,
  UtcOffsetMinutes,
  Flags,
  Haptics,  // "1" where the browser can vibrate the phone
};

// What the last call that answered with `length` left.
inline std::optional<std::string> Taken(int32_t length) {
  if (length < 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (length > 0) take(bytes.data());
  return bytes;
}

inline std::string Info(InfoText which) { return Taken(info(static_cast<int32_t>(which))).value_or(""); }

inline void HandText(std::string_view text) { hand_text(text.data(), static_cast<int32_t>(text.size())); }

}  // namespace potluck::browser
