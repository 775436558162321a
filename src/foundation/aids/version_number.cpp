/*
 * Rebuilds the label from format at each enabling, so a changed format shows only then.
 */
#include "foundation/aids/version_number.h"

#include "engine/core/version.h"
#include "engine/ui/text.h"

namespace potluck {

void VersionNumber::OnEnable() {
  if (Text* label = GetComponent<Text>()) label->text = Replace(format, "{0}", kAppVersion);
}

}  // namespace potluck
