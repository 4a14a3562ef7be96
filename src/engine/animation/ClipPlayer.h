#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Playhead.h"

namespace vex {

/// Plays keyframed clips by name, one at a time. Hiding it stops the clip where it is.
class ClipPlayer : public Component {
public:
    float speed = 1;
    bool unscaled = false;
    /// With the clip's name, at the end of each round.
    Event<const std::string&> onComplete;

    void Describe(Fields& fields) override;
    void Validate() override;

    /// Starts the clip anew and shows its first moment now. An unknown name logs an error.
    void Play(const std::string& name);
    /// Leaves the nodes as they are.
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing && !_head.finished; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && _playing->name == name; }
    /// In seconds; 0 when there is no such clip.
    float Duration(std::string_view name) const;

private:
    struct NamedClip {
        std::string name;
        AnimationClip clip;
    };
    struct Clips : std::vector<NamedClip> {};
    friend void Read(const Source& source, Clips& clips);

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnAnimate() override;
    const NamedClip* Find(std::string_view name) const;

    Clips _clips;
    std::string _playOnEnable;
    const NamedClip* _playing = nullptr;
    Playhead _head;
    /// Counts the starts, to notice one made by a handler.
    unsigned _starts = 0;
};

} // namespace vex
