#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class Image;

/// The bar of three treasure keys, the template `common/key-bar`, whose node has a `Group` to
/// fade. It shows the saved count, up to three, but never changes it.
class TripleKey : public Component {
public:
    void Describe(Fields& fields) override;

    int KeyCount() const { return _keyCount; }
    /// Where in the world the next key lands.
    Vec2 NextSlot() const;
    /// Reads the saved count again.
    void Initialize();
    void AddKey();
    void Refill();
    /// Flies the last key shown to a point of the world in half a second, then calls `arrived`.
    /// Does nothing while no key is shown.
    void UseKey(Vec2 target, Callback arrived);

private:
    void OnCreated() override;
    void OnStarted() override { Initialize(); }
    void Show(int keys);

    std::array<Handle<Image>, 3> _imgKeys;
    Sprite _spriteKeyOn;
    Sprite _spriteKeyOff;
    /// The draw order of a key in flight.
    int _flightOrder = 0;
    int _keyCount = 0;
};

} // namespace vex
