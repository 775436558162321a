#pragma once

#include <string>

#include "engine/data/record.h"

namespace potluck::backend {

enum class ErrorCode {
  ConnectionError = 1,  // no answer came
  NotAuthenticated,
  NotAuthorized,
  InvalidParams,
  AccountNotFound,
  InvalidCredentials,
  AlreadyLinked,
  ItemNotFound,
  FunctionNotFound,
  StorageFailed,  // the server is reached but cannot keep what it is asked to, as with a damaged database or a full
                  // disk
  NotEnoughGems,  // a spend beyond the balance, refused whole
  StaleUpload,    // an upload of the save based on an older version of the account's copy than the one it holds
};

// Why a request failed.
struct Error {
  static Error Of(ErrorCode code, std::string message);

  std::string Report() const;  // everything, as one text

  int httpCode = 0;
  std::string httpStatus;
  std::string name;
  int code = 0;
  std::string message;
  FIELDS(httpCode, httpStatus, name, code, message)
};

}  // namespace potluck::backend
