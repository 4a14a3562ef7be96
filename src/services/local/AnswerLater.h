#pragma once

#include "engine/scene/Component.h"
#include "services/Reply.h"

namespace vex {

inline constexpr float kAnswerSeconds = 0.05f;

/// Runs `answer` after `seconds` of real time, unless `owner` is gone by then. A stand-in never
/// answers inside the call: callers that retry at once would recurse for ever.
void AnswerLater(Component& owner, Callback answer, float seconds = kAnswerSeconds);
/// The same for a reply, which gets `error` if the stand-in was told to fail.
void ReplyLater(Component& owner, Reply reply, bool fail, const char* error);

} // namespace vex
