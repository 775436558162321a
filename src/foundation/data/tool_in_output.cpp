/*
 * Refuses a step that lacks an ingredient, and one with a special ingredient unless the level
 * allows those.
 */
#include "foundation/data/tool_in_output.h"

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"

namespace potluck {

bool ToolInOutput::CanPerformInLevel(const LevelData* level) const {
  if (!level || !input || !output) return false;
  // Reads the ingredients' own flags, not the step's `isSpecial`.
  return level->allowSpecial || !(input->isSpecial || output->isSpecial);
}

}  // namespace potluck
