/*
 * Runs the animations of a figure on its tracks and reports their events and ends. A track holds
 * one current playback, which links to the one queued after it and the one it fades from. `Play`
 * and `Queue` build playbacks with `Prepare`, and `Begin` makes one current. `OnAnimate` moves
 * them on through `Advance`. Callbacks may change the tracks at any point there, so a playback is
 * checked for still being current after each one.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/RigPlayback.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vex {

VEX_COMPONENT(Rig);

void Rig::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("rig", _data);
    // "skin" is a short form for a list of one. The optional leaves `_skins` alone when none is
    // given.
    std::optional<std::string> skin;
    fields("skin", skin);
    if (skin)
        _skins = {*skin};
    fields("skins", _skins);
    fields("animation", _startingAnimation);
    fields("loop", _startingLoop);
    fields("speed", timeScale);
    fields("mix", mix);
    fields("unscaled", unscaled);
    fields("tintStrength", tintStrength);
}

void Rig::Validate() {
    // `SetData` passes over unknown skins and an unknown starting animation in silence; the checks
    // below turn them into errors.
    SetData(_data);
    if (!_data)
        return;
    for (const std::string& skin : _skins)
        if (!_data.HasSkin(skin))
            throw DataError(fmt::format("{} has no skin \"{}\"", _data.Name(), skin));
    if (!_startingAnimation.empty() && !_data.HasAnimation(_startingAnimation))
        throw DataError(
            fmt::format("{} has no animation \"{}\"", _data.Name(), _startingAnimation));
}

void Rig::CopyLook(Node& target) const {
    Rig& copy = AddLookalike<Rig>(target);
    copy.timeScale = timeScale;
    copy.unscaled = unscaled;
    copy.tintStrength = tintStrength;
    copy._skins = _skins;
    // Needs `_skins` in place, since it dresses the figure. It also resets the pose, so hidden
    // slots and bones are copied after it.
    copy.SetData(_data);
    copy._hiddenSlots = _hiddenSlots;
    copy._bones = _bones;
    // Only the current animation of each track is carried over; what is queued and the callbacks
    // stay behind.
    for (const Playback& playback : _tracks)
        if (playback)
            copy.Play(playback->animation->name, playback->head.loop, playback->track)
                .SetSpeed(playback->speed)
                .SetTime(playback->head.time);
}

void Rig::SetData(RigData data) {
    _data = data;
    // The old playbacks point at animations of the old model, so they must go before the starting
    // animation plays, or it would fade from one of them.
    _tracks = {};
    SetToSetupPose();
    Dress();
    if (_data.HasAnimation(_startingAnimation))
        Play(_startingAnimation, _startingLoop);
}

void Rig::SetSkin(std::string_view name) {
    SetSkins({std::string(name)});
}

void Rig::SetSkins(const std::vector<std::string>& names) {
    // All names are checked before any is worn, so one unknown name leaves the look as it was.
    for (const std::string& name : names)
        if (Known(IndexOfName(_data.Model().skins, name), "skin", name) < 0)
            return;
    _skins = names;
    Dress();
}

void Rig::Dress() {
    const RigModel& model = _data.Model();
    const auto wear = [&](int skin) {
        for (const auto& [attachment, sprite] : model.skins[skin].sprites)
            _sprites[attachment] = sprite;
    };
    _sprites.assign(model.attachmentCount, {});
    // Skin 0 is the base. The named skins then overwrite the attachments they have, in order.
    // Names the model lacks are skipped, as `_skins` may come from an earlier figure.
    wear(0);
    for (const std::string& name : _skins)
        if (const int skin = IndexOfName(model.skins, name); skin >= 0)
            wear(skin);
}

TrackEntry Rig::Play(std::string_view name, bool loop, int track) {
    // `at` throws for a track other than 0 and 1. An unknown animation gives a null playback and
    // leaves the track as it is.
    const Playback playback = Prepare(name, loop, track, _tracks.at(track).get());
    if (playback)
        Begin(playback);
    return TrackEntry(playback);
}

TrackEntry Rig::Queue(std::string_view name, bool loop, int track) {
    RigPlayback* last = _tracks.at(track).get();
    // Finds the end of the chain: with A playing and B queued, C is hung on B.
    while (last && last->queued)
        last = last->queued.get();
    // A finished playback does not complete again, so nothing would ever start what is queued on
    // it.
    if (!last || last->head.finished)
        return Play(name, loop, track);
    last->queued = Prepare(name, loop, track, last);
    return TrackEntry(last->queued);
}

void Rig::ClearTrack(int track) {
    _tracks.at(track) = nullptr;
}

void Rig::SetMix(std::string from, std::string to, float seconds) {
    _mixRules.push_back({std::move(from), std::move(to), seconds});
}

Rig::Playback Rig::Prepare(std::string_view name, bool loop, int track,
                           const RigPlayback* after) const {
    const std::vector<RigAnimation>& animations = _data.Model().animations;
    const int index = Known(IndexOfName(animations, name), "animation", name);
    if (index < 0)
        return nullptr;

    auto playback = std::make_shared<RigPlayback>();
    playback->animation = &animations[index];
    playback->track = track;
    playback->head.loop = loop;
    playback->mixDuration = mix;
    // The search goes on after a match, so the latest rule for a pair wins.
    for (const MixRule& rule : _mixRules)
        if (after && rule.from == after->animation->name && rule.to == name)
            playback->mixDuration = rule.seconds;
    return playback;
}

void Rig::Begin(Playback playback) {
    Playback& current = _tracks[playback->track];
    // One that was replaced before any time passed has never been seen.
    playback->fadingOut = current && current->age == 0 ? current->fadingOut : current;
    // A replaced playback must not start its queue. When the new one comes from that queue, the
    // two would also own each other, through `queued` and `fadingOut`.
    if (current)
        current->queued = nullptr;
    current = std::move(playback);
}

void Rig::OnAnimate() {
    const float seconds = (unscaled ? Time::RealDelta() : Time::Delta()) * timeScale;
    if (seconds <= 0)
        return;
    // A copy, so that what a callback starts waits for the next frame.
    for (const Playback& playback : std::array(_tracks))
        if (playback && playback == _tracks[playback->track])
            Advance(playback, seconds);
}

void Rig::Advance(const Playback& playback, float seconds) {
    const auto isCurrent = [&] { return _tracks[playback->track] == playback; };
    const auto fire = [&](const std::string& name) {
        // A copy, so that the callback may replace the handler while it runs.
        if (const auto action = playback->onEvent)
            Log::Guarded([&] { action(name); });
        Log::Guarded([&] { onEvent.Raise(TrackEntry(playback), name); });
        // False stops the playhead at once, so a replaced animation fires nothing more.
        return isCurrent();
    };
    const auto complete = [&] {
        if (const Callback action = playback->onComplete)
            Log::Guarded(action);
        Log::Guarded([&] { onComplete.Raise(TrackEntry(playback)); });
        // Runs at the end of each round, which is how a queued animation follows a loop. The new
        // one gets its first step in the next frame.
        if (isCurrent() && playback->queued)
            Begin(playback->queued);
        return isCurrent();
    };
    // The fade ignores the entry's speed: at speed 2, a step of 0.1 moves the fade by 0.1 and the
    // animation by 0.2.
    playback->AdvanceMix(seconds);
    const RigAnimation& animation = *playback->animation;
    playback->head.Advance(seconds * playback->speed, animation.duration, animation.events, fire,
                           complete);
}

int Rig::Known(int index, std::string_view kind, std::string_view name) const {
    if (index < 0)
        Log::Error("Rig on {}: \"{}\" has no {} \"{}\"", Self().Path(), _data.Name(), kind, name);
    return index;
}

} // namespace vex
