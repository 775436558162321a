/*
 * Turns an error code into a complete Error. A switch gives the code's name and HTTP status, Of
 * joins them with the caller's message, and Report puts all five fields into one text.
 */
#include "online/backend/error.h"

#include "engine/core/strings.h"

namespace potluck::backend {
namespace {

struct Description {
  const char* name;
  int httpCode;
  const char* httpStatus;
};

Description Describe(ErrorCode code) {
  switch (code) {
    case ErrorCode::ConnectionError: return {"ConnectionError", 503, "Service Unavailable"};
    case ErrorCode::NotAuthenticated: return {"NotAuthenticated", 401, "Unauthorized"};
    case ErrorCode::NotAuthorized: return {"NotAuthorized", 403, "Forbidden"};
    case ErrorCode::InvalidParams: return {"InvalidParams", 400, "Bad Request"};
    case ErrorCode::AccountNotFound: return {"AccountNotFound", 404, "Not Found"};
    case ErrorCode::InvalidCredentials: return {"InvalidCredentials", 401, "Unauthorized"};
    case ErrorCode::AlreadyLinked: return {"AlreadyLinked", 409, "Conflict"};
    case ErrorCode::ItemNotFound: return {"ItemNotFound", 404, "Not Found"};
    case ErrorCode::StorageFailed: return {"StorageFailed", 500, "Internal Server Error"};
    case ErrorCode::NotEnoughGems: return {"NotEnoughGems", 400, "Bad Request"};
    case ErrorCode::StaleUpload: return {"StaleUpload", 409, "Conflict"};
    // Leaves the switch for the return below, which also serves a value outside the enum. With no
    // default here, a compiler that checks enum switches can warn of a new code without a case.
    case ErrorCode::FunctionNotFound: break;
  }
  return {"FunctionNotFound", 404, "Not Found"};
}

}  // namespace

Error Error::Of(ErrorCode code, std::string message) {
  const Description description = Describe(code);
  // Follows the order of Error's fields: InvalidParams gives 400, "Bad Request", "InvalidParams",
  // 4 and the message.
  return {description.httpCode, description.httpStatus, description.name, static_cast<int>(code), std::move(message)};
}

std::string Error::Report() const { return Format("{} ({}): {} [{} {}]", name, code, message, httpCode, httpStatus); }

}  // namespace potluck::backend
