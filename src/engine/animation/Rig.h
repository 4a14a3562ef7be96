#pragma once

#include "engine/animation/RigData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace vex {

/// An animated cut-out figure, in the world or on a canvas. `SetColor` tints it.
///
/// Everything works from the moment it is built, hidden or not, but its time runs only while it
/// is shown. A replaced animation fires neither events nor completion; a finished one stays
/// current; a loop completes each round. Callbacks may set animations. A name that the rig does
/// not have logs an error and does nothing.
class Rig : public Graphic {
public:
    static constexpr int kTracks = 2;

    /// 0 freezes it. "speed" in a template.
    float timeScale = 1;
    /// Seconds of a cross-fade, unless `SetMix` or the entry says otherwise.
    float mix = 0.12f;
    bool unscaled = false;
    /// How much of its colour shows, from 0 to 1. A pure colour at 1 blacks out most of the art.
    float tintStrength = 1;

    Event<const TrackEntry&> onComplete;
    Event<const TrackEntry&, const std::string&> onEvent;

    void Describe(Fields& fields) override;
    void Validate() override;
    void Draw(Painter& painter) override;
    void CopyLook(Node& target) const override;

    /// Its names and durations.
    RigData Data() const { return _data; }
    /// Starts afresh as another figure, with the skins and starting animation that it also has.
    void SetData(RigData data);
    void SetSkin(std::string_view name);
    /// Wears them all; where two dress the same part, the later one shows.
    void SetSkins(const std::vector<std::string>& names);
    const std::vector<std::string>& Skins() const { return _skins; }

    /// Replaces what the track plays and has queued. Track 1 overrides the channels that it keys.
    TrackEntry Play(std::string_view name, bool loop = false, int track = 0);
    /// Plays after all that the track holds; after a loop, when its round ends.
    TrackEntry Queue(std::string_view name, bool loop = false, int track = 0);
    void ClearTrack(int track);
    TrackEntry Current(int track = 0) const { return TrackEntry(_tracks.at(track)); }
    const std::string& StartingAnimation() const { return _startingAnimation; }
    /// The cross-fade between these two animations.
    void SetMix(std::string from, std::string to, float seconds);

    /// From the bone's own space to the world, as posed now.
    Affine BoneToWorld(std::string_view bone);
    Vec2 BonePosition(std::string_view bone) { return BoneToWorld(bone).origin; }
    Vec2 SlotPosition(std::string_view slot);
    /// The rectangle around what it shows now, in its node's units.
    Rect Bounds();

    /// Turns the bone by this much beyond what its animation does, counter-clockwise as painted.
    void TurnBone(std::string_view bone, float degrees);
    /// Holds the bone where this point of the world now lies on the figure.
    void PlaceBone(std::string_view bone, Vec2 position);
    void SetSlotVisible(std::string_view slot, bool visible);
    /// Undoes the three operations above.
    void SetToSetupPose();

private:
    struct BoneState {
        Affine toRig;
        float turn = 0;
        std::optional<Vec2> place;
    };
    struct MixRule {
        std::string from;
        std::string to;
        float seconds;
    };
    using Playback = std::shared_ptr<RigPlayback>;

    void OnAnimate() override;
    void Advance(const Playback& playback, float seconds);
    Playback Prepare(std::string_view name, bool loop, int track, const RigPlayback* after) const;
    void Begin(Playback playback);
    void Dress();
    void Pose();
    Sprite ShownIn(int slot) const;
    /// Passes on `index`, logging the name when that is -1.
    int Known(int index, std::string_view kind, std::string_view name) const;

    RigData _data;
    std::vector<std::string> _skins;
    std::string _startingAnimation;
    bool _startingLoop = true;
    std::array<Playback, kTracks> _tracks;
    std::vector<MixRule> _mixRules;

    /// By attachment number.
    std::vector<Sprite> _sprites;
    std::vector<bool> _hiddenSlots;
    std::vector<BoneState> _bones;
    std::vector<float> _pose;
};

} // namespace vex
