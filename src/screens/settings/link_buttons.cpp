/*
 * Hands the platform a mailto link or a plain web address to open, with the mail's subject and
 * body percent-escaped so that they survive inside the link.
 */
#include "screens/settings/link_buttons.h"

#include "engine/core/device.h"
#include "engine/core/version.h"
#include "services/login/play_fab_auth_service.h"

namespace potluck {
namespace {

bool NeedsNoEscape(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         Contains(std::string_view("-_.*"), c);
}

}  // namespace

void ClickOpenEmail::SendEmail() {
  App::OpenUrl(Format("mailto:{}?subject={}&body={}", email, ConvertEscapeURL(subject), ConvertEscapeURL(body)));
}

void ClickOpenEmail::SendEmailWithUserID() {
  subject = Format("{} , {} , {}", *PlayFabAuthService::PlayFabId, kAppVersion, App::System().operatingSystem);
  SendEmail();
}

// A blank becomes "%20": mail apps would show the "+" of a form value as it is.
std::string ClickOpenEmail::ConvertEscapeURL(std::string_view text) {
  // Works byte by byte, so a UTF-8 character of several bytes gives several escapes: "é" becomes
  // "%C3%A9". The cast keeps bytes above 127 from being formatted as negative numbers.
  std::string escaped;
  for (const char c : text) {
    escaped += NeedsNoEscape(c) ? std::string(1, c) : Format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

void ClickOpenURL::OpenURL() {
  if (url.empty()) return Log::Error("Missing URL");
  App::OpenUrl(url);
}

}  // namespace potluck
