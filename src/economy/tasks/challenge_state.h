/*
 * Names the stages of a task, which its save entry records.
 */
#pragma once

namespace potluck {

enum class ChallengeState { InProgress, ReadyToCollect, Completed, Locked };

}  // namespace potluck
