#pragma once

#include "engine/scene/Template.h"
#include "game/tower/occupants/MapObject.h"

// The objects that work their number into the hero's power. Food and shields, or spikes and
// pillars, differ only in their templates.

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

/// A gate that lowers the power, and may kill.
class LossGate : public MapObject {
public:
    void Describe(Fields& fields) override;

protected:
    void Take(BluePlayer& player, std::string_view operation);

private:
    /// What it leaves in its slot, and what is heard, as it goes off.
    Template _burst;
    std::string _sound;
};

class ObjectSubtract : public LossGate {
public:
    void DoAction(BluePlayer& player) override { Take(player, "-"); }

private:
    void OnDisplay() override;
};

class ObjectDivide : public LossGate {
public:
    void DoAction(BluePlayer& player) override { Take(player, "/"); }

private:
    void OnDisplay() override;
};

} // namespace vex
