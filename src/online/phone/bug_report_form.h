#pragma once

#include "engine/core/event.h"

namespace potluck::phone {

// The form on which a tester reports a fault. A report is the log: listeners add to it what they know at that moment.
struct BugReportForm {
  static inline StaticEvent<> OnSubmit;

  static void Submit() { OnSubmit(); }
};

}  // namespace potluck::phone
