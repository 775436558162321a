#pragma once

namespace potluck {

class Json;

// Undoes what a purchase changed in the save once the backend has refused the spend that paid for it, whatever kind of
// purchase it was: each change is a [kind, what] pair that `PlayFabData::Purchase::Bought` recorded, read from the
// outbox kept with the save, so that a change of an unknown kind or out of range is logged and skipped.
void TakeBack(const Json& bought);

}  // namespace potluck
