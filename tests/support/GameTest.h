#pragma once

#include "game/state/MainModel.h"
#include "support/EngineTest.h"

namespace vex {

/// A test at a new player's first start: an empty store in memory, the shipped configuration
/// loaded, the in-code remote values, and nothing left over from another test.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Starts the game again on the store as it stands, without saving first.
    static void Restart();
    /// The same at another moment, such as "2030-03-13T09:00:00".
    static void RestartAt(std::string_view moment);
    /// The catalogue's record for a text such as "Archer-3".
    static const UnitGroupInfo* Troop(std::string_view name);
};

} // namespace vex
