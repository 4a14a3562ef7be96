#pragma once

namespace vex {

/// The order of a boss's attacks. Every fourth is a strong one. In power mode the first of those,
/// and every twelfth attack, is the ultimate instead.
class BossCycle {
public:
    enum class Blow { Normal, Strong, Ultimate };

    /// Switches power mode on for the rest of the fight.
    void Empower();
    /// Counts an attack, and tells its kind.
    Blow Begin();
    /// The kind of the attack that hits now. A first ultimate that never hit comes again.
    Blow Land();

private:
    Blow Current() const;

    int _nAttacks = 0;
    bool _onPower = false;
    bool _triggerSuperAttack = false;
};

} // namespace vex
