/*
 * Works out where a rig's bones are and what its slots show, from the setup pose, the tracks and
 * the overrides set by hand. Drawing, bounds and bone lookups each call `Pose` first, so they see
 * the present state of the tracks. Turns, places and hidden slots are kept by index and last until
 * changed or until `SetToSetupPose`.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/RigPlayback.h"
#include "engine/render/Painter.h"

namespace vex {

void Rig::Pose() {
    const RigModel& model = _data.Model();
    _pose = model.setup;
    // Where two tracks drive the same number, the later track wins, apart from what its cross-fade
    // leaves of the earlier one.
    for (const Playback& playback : _tracks)
        if (playback)
            playback->Apply(model, _pose);

    for (int i = 0; i < Count(_bones); ++i) {
        const float* values = &_pose[model.BoneStart(i)];
        BoneState& bone = _bones[i];
        bone.toRig = Affine::From({values[BoneX], values[BoneY]}, values[BoneAngle] + bone.turn,
                                  {values[BoneScaleX], values[BoneScaleY]});
        // The parent's transform is already final, since parents come before their children in the
        // model.
        if (const int parent = model.bones[i].parent; parent >= 0)
            bone.toRig = _bones[parent].toRig * bone.toRig;
        // Set after the parent is applied, as the place is in the rig's space. Angle and scale
        // stay, and the children that follow move along.
        if (bone.place)
            bone.toRig.origin = *bone.place;
    }
}

Sprite Rig::ShownIn(int slot) const {
    const float* values = &_pose[_data.Model().SlotStart(slot)];
    // An attachment of -1 means none, and has to be caught before it is used as an index.
    if (values[SlotAttachment] < 0 || values[SlotAlpha] <= 0 || _hiddenSlots[slot])
        return {};
    return _sprites[static_cast<int>(values[SlotAttachment])];
}

void Rig::Draw(Painter& painter) {
    Pose();
    if (tintStrength < 1)
        painter.SetTint(Mix(kWhite, GetColor(), tintStrength).WithAlpha(GetColor().a));
    const RigModel& model = _data.Model();
    for (int i = 0; i < Count(_hiddenSlots); ++i) {
        const Sprite sprite = ShownIn(i);
        if (!sprite)
            continue;
        // Neither the setup pose nor the keys limit alpha, so it is capped here.
        const float alpha = std::min(_pose[model.SlotStart(i) + SlotAlpha], 1.0f);
        painter.SetAdditive(additive || model.slots[i].additive);
        painter.Draw(sprite, _bones[model.slots[i].bone].toRig, kWhite.WithAlpha(alpha));
    }
}

Rect Rig::Bounds() {
    Pose();
    // Starts empty and not as a zero `Rect`, which would stretch the bounds to the rig's origin.
    std::optional<Rect> all;
    for (int i = 0; i < Count(_hiddenSlots); ++i)
        if (const Sprite sprite = ShownIn(i)) {
            const Rect part = _bones[_data.Model().slots[i].bone].toRig.Bounds(sprite.Box());
            all = all ? Rect{glm::min(all->min, part.min), glm::max(all->max, part.max)} : part;
        }
    return all.value_or(Rect{});
}

Affine Rig::BoneToWorld(std::string_view bone) {
    const int index = Known(IndexOfName(_data.Model().bones, bone), "bone", bone);
    if (index < 0)
        return Self().ToWorld();
    Pose();
    return Self().ToWorld() * _bones.at(index).toRig;
}

Vec2 Rig::SlotPosition(std::string_view slot) {
    const RigModel& model = _data.Model();
    const int index = Known(IndexOfName(model.slots, slot), "slot", slot);
    // A slot has no place of its own and sits where its bone does. For an unknown slot the answer
    // is the node's own position.
    return index < 0 ? Position() : BonePosition(model.bones[model.slots[index].bone].name);
}

void Rig::TurnBone(std::string_view bone, float degrees) {
    if (const int index = Known(IndexOfName(_data.Model().bones, bone), "bone", bone); index >= 0)
        _bones.at(index).turn = degrees;
}

void Rig::PlaceBone(std::string_view bone, Vec2 position) {
    // Converted to the rig's space once, at the call, so the bone moves with the node afterwards
    // and does not stay at that point in the world.
    if (const int index = Known(IndexOfName(_data.Model().bones, bone), "bone", bone); index >= 0)
        _bones.at(index).place = Self().ToWorld().Inverse().Point(position);
}

void Rig::SetSlotVisible(std::string_view slot, bool visible) {
    if (const int index = Known(IndexOfName(_data.Model().slots, slot), "slot", slot); index >= 0)
        _hiddenSlots.at(index) = !visible;
}

void Rig::SetToSetupPose() {
    // Also sizes both lists to the model, which `Pose`, `Draw` and `Bounds` use as their counts.
    // The tracks are not touched.
    _bones.assign(_data.Model().bones.size(), {});
    _hiddenSlots.assign(_data.Model().slots.size(), false);
}

} // namespace vex
