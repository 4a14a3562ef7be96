#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"

namespace vex {

/// A pose is one row of numbers: these for each bone, then these for each slot. Y is up.
enum BoneValue { BoneX, BoneY, BoneAngle, BoneScaleX, BoneScaleY, BoneValueCount };
enum SlotValue { SlotAlpha, SlotAttachment, SlotValueCount };
using RigPose = std::vector<float>;

struct RigAnimation {
    struct Channel {
        /// Which number of the pose its keys replace.
        int index;
        Keyframes<float> keys;
    };

    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
    Keyframes<std::string> events;
};

/// What a rig's file says, with every name resolved. See docs/art.md.
struct RigModel {
    struct Bone {
        std::string name;
        /// -1 for a root.
        int parent;
    };
    struct Slot {
        std::string name;
        int bone;
        bool additive;
    };
    struct Skin {
        std::string name;
        /// The sprite for each attachment number that it dresses.
        std::vector<std::pair<int, Sprite>> sprites;
    };

    /// Throws `DataError`.
    static RigModel Parse(const Json& json);

    int BoneStart(int bone) const { return bone * BoneValueCount; }
    int SlotStart(int slot) const { return BoneStart(Count(bones)) + slot * SlotValueCount; }

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// The first is "default".
    std::vector<Skin> skins{{"default", {}}};
    std::vector<RigAnimation> animations;
    /// Attachments are numbered across all slots.
    int attachmentCount = 0;
    RigPose setup;
};

/// The place in `items` of the one with that name, or -1.
template <class T>
int IndexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace vex
