/*
 * Runs callbacks after a real-time wait, as routines on the owner.
 */
#include "services/local/AnswerLater.h"

namespace vex {
namespace {

Routine Answer(Callback answer, float seconds) {
    co_await RealSeconds(seconds);
    answer();
}

} // namespace

void AnswerLater(Component& owner, Callback answer, float seconds) {
    owner.StartRoutine(Answer(std::move(answer), seconds));
}

// The lambda copies only the `error` pointer, so the text must outlive the wait, as a literal
// does.
void ReplyLater(Component& owner, Reply reply, bool fail, const char* error) {
    AnswerLater(owner, [=] { reply(fail ? ServiceError(error) : std::nullopt); });
}

} // namespace vex
