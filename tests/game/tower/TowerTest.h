#pragma once

#include "game/tower/hero/BluePlayer.h"
#include "support/GameTest.h"

namespace vex {

/// A test in the tower's real scene, played with a finger.
class TowerTest : public GameTest {
protected:
    TowerTest();

    /// Loads one of the game's levels, and waits until the hero can be picked up.
    void Start(int level);
    /// The same for a level written out as in a level file, which is played as level 5.
    void StartLevel(std::string_view json);
    /// The same for one castle with that list of floors, against a hero of that power.
    void StartCastle(int power, std::string_view floors, std::string_view levelType = "normal");

    static BluePlayer& Hero();
    /// What the hero's plate says.
    static std::string ShownPower();
    /// Castles and floors count as in the level file, whatever has collapsed since.
    static Node& Floor(int floor, int castle = 0);

    /// Carries the hero there and lets go. Fails the test if a finger cannot reach the hero.
    static void DragHeroTo(Vec2 pixel);
    /// Drops the hero on the floor; that takes a few frames.
    static void Drop(int floor, int castle = 0);
    /// Drops the hero on the floor, and waits until it can move again or the level is over.
    void Meet(int floor, int castle = 0);
    /// Waits until a finger can reach the node of that name or path, and taps it.
    static void Tap(std::string_view path);
    /// Runs frames until the condition holds; fails the test after 20 seconds.
    static void RunUntil(const std::function<bool()>& condition);

    /// How often the level was declared won, and lost, since it started.
    int _wins = 0;
    int _losses = 0;

private:
    Subscription _winning;
    Subscription _losing;
};

} // namespace vex
