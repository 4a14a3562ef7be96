#pragma once

#include "game/tower/occupants/MapObject.h"

namespace vex {

class AudioSource;
class Rig;

/// A chest, which pays its number in gold. The number shows only as it opens.
class ObjectTreasure : public MapObject {
public:
    /// The scale of a chest that holds so much.
    static float GetSize(int point);

    void Describe(Fields& fields) override;
    void DoAction(BluePlayer& player) override;

private:
    void OnDisplay() override;

    Handle<Rig> _skeleton;
    Handle<AudioSource> _audio;
};

} // namespace vex
