/*
 * Binds the fields that mission rows share and turns a state into a look. A subclass with fields
 * of its own calls this `Describe` from its override, and passes `SetState` the state it has
 * worked out.
 */
#include "game/popups/mission/MissionRow.h"

#include "engine/render/Image.h"
#include "game/config/SpriteSources.h"

namespace vex {

void MissionRow::Describe(Fields& fields) {
    fields("bg", _bg);
    fields("btnClaim", _btnClaim);
    fields("iconTick", _iconTick);
    // `ClaimOnClick` is virtual, so the press reaches the subclass's version.
    fields.Handler("ClaimOnClick", this, &MissionRow::ClaimOnClick);
}

void MissionRow::SetState(State state) {
    _state = state;
    const MissionBgSource& source = MissionBgSource::Get();
    _bg->sprite = state == State::InProgress  ? source.inProgress
                  : state == State::Completed ? source.completed
                                              : source.claimed;
    _btnClaim->SetActive(state != State::Claimed);
    _iconTick->SetActive(state == State::Claimed);
}

} // namespace vex
