#pragma once

#include "engine/scene/Template.h"
#include "game/config/names/Sounds.h"
#include "game/tower/occupants/MapObject.h"

// The objects that work their number into the hero's power.

namespace vex {

class Image;

/// A gate that raises the power.
class GainGate : public MapObject {
public:
    void Describe(Fields& fields) override;

protected:
    void Give(BluePlayer& player, std::string_view operation);
    Image& Picture() const { return *_image; }

private:
    Handle<Node> _effect;
    Handle<Image> _image;
};

class ObjectPlus : public GainGate {
public:
    void DoAction(BluePlayer& player) override { Give(player, "+"); }

protected:
    void OnDisplay() override;
};

/// Also puts its sword in the hero's hand.
class ObjectWeapon : public ObjectPlus {
public:
    /// The numbers of the swords that have a picture, and a skin on the hero.
    static constexpr int kFirstSword = 2;
    static constexpr int kLastSword = 15;

    void Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) override;
    void DoAction(BluePlayer& player) override;

private:
    void OnDisplay() override;

    /// 0 for the plain sword.
    int _spriteIndex = 0;
};

class ObjectMultiply : public GainGate {
public:
    void DoAction(BluePlayer& player) override;

private:
    void OnDisplay() override;
};

class ObjectFood : public ObjectMultiply {};
class ObjectShield : public ObjectMultiply {};

/// A gate that lowers the power, and may kill.
class LossGate : public MapObject {
public:
    void Describe(Fields& fields) override;

protected:
    void Take(BluePlayer& player, std::string_view operation);

private:
    /// What is heard, and what it leaves in its slot, as it goes off.
    virtual const char* Sound() const = 0;
    Template _burst;
};

class ObjectSubtract : public LossGate {
public:
    void DoAction(BluePlayer& player) override { Take(player, "-"); }

private:
    void OnDisplay() override;
};

class ObjectFlax : public ObjectSubtract {
    const char* Sound() const override { return GameConstant::AUDIO_HIT_FLAX; }
};

class ObjectPillar : public ObjectSubtract {
    const char* Sound() const override { return GameConstant::AUDIO_HIT_PILLAR; }
};

class ObjectDivide : public LossGate {
public:
    void DoAction(BluePlayer& player) override { Take(player, "/"); }

private:
    void OnDisplay() override;
};

class ObjectBoom : public ObjectDivide {
    const char* Sound() const override { return GameConstant::AUDIO_HIT_BOOM; }
};

} // namespace vex
