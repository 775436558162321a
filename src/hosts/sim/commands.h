// The simulator's commands, by topic. The table that names them is in commands.cpp.
#pragma once

#include "hosts/sim/script.h"

namespace potluck::sim {

// Input, and checks of the screen: screen_commands.cpp.
Failure Tap(const Call& call);
Failure TapIfShown(const Call& call);
Failure TapTogether(const Call& call);
Failure Hold(const Call& call);
Failure Drag(const Call& call);
Failure Swipe(const Call& call);
Failure Type(const Call& call);
Failure TypeFrom(const Call& call);
Failure Back(const Call& call);
Failure WaitFor(const Call& call);
Failure WaitForNo(const Call& call);
Failure Expect(const Call& call);
Failure ExpectAs(const Call& call);
Failure WaitAs(const Call& call);
Failure ExpectNo(const Call& call);

// The backend and the phone's services: service_commands.cpp.
Failure Account(const Call& call);
Failure ExpectAccount(const Call& call);
Failure FailOperation(const Call& call);
Failure Answer(const Call& call);

}  // namespace potluck::sim
