/*
 * Plays tweens as parts of one run, whose clock moves them. `Show` turns progress into a time and
 * seeks or rewinds each part by its start; the `Sequence` handle only places parts on that
 * timeline and lengthens it.
 */
#include "engine/animation/TweenRun.h"

#include <algorithm>

namespace vex {
namespace {

/// Keeps a part that starts as another ends from missing its frame by a rounding.
constexpr double kPlaceSlack = 1e-6;

struct SequenceRun : TweenRun {
    struct Part {
        double at;
        std::shared_ptr<TweenRun> run;
    };

    void Show(float t, int) override {
        // A negative `t` stands for before the start: -1 lies ahead of every part, so all of them
        // are rewound.
        const double time = t < 0 ? -1 : double{Eased(ease, t)} * duration;
        const bool forward = time >= shownTime;
        shownTime = time;
        // By index, as a callback may add parts. One that restarts the sequence ends the walk.
        for (std::size_t i = 0; i < parts.size() && IsAlive() && shownTime == time; ++i) {
            // Copied, because a callback that adds parts may move the list. Going backwards the
            // last part is undone first, so the earliest has the final say over a value they
            // share.
            const Part part = parts[forward ? i : parts.size() - 1 - i];
            if (time + kPlaceSlack < part.at)
                part.run->Rewind();
            else
                part.run->Seek(t >= 1 ? part.run->Length() : time - part.at);
        }
    }

    void Wrap() override { Show(-1, 0); }

    void KillParts() override {
        for (const Part& part : parts)
            part.run->Kill(false);
    }

    void Add(double at, const std::shared_ptr<TweenRun>& run) {
        // A part belongs to one sequence only; an ended, already nested or self-referring one is
        // ignored.
        if (!run || run->nested || run.get() == this)
            return;
        run->nested = true;
        // An endless part would have no length to place, so it plays once.
        run->loops = std::max(run->loops, 1);
        // Parts with equal starts keep the order in which they were added.
        parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::at), {at, run});
        duration = std::max(duration, static_cast<float>(at + run->Length()));
    }

    /// In the order of their starts.
    std::vector<Part> parts;
    double lastAppendedAt = 0;
    double shownTime = -1;
};

SequenceRun* AsSequence(const std::shared_ptr<TweenRun>& run) {
    return static_cast<SequenceRun*>(run.get());
}

} // namespace

Sequence::Sequence(Owner owner)
    : Tween(TweenRun::Start(std::make_shared<SequenceRun>(), owner.object, 0)) {
    // Parts bring their own eases, so the shared clock runs evenly.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const SequenceRun* run = AsSequence(Run());
    return Insert(run ? static_cast<float>(run->lastAppendedAt) : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (SequenceRun* run = AsSequence(Run()))
        run->Add(std::max(0.0f, at), tween.Run());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceRun* run = AsSequence(Run())) {
        // Marks the old end for `Join`. After appending a one-second tween at 0, a join also
        // starts at 0, and the next append at 1.
        run->lastAppendedAt = run->duration;
        run->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback action) const {
    const auto run = Run();
    // The call is a timer of no length, made for the sequence's own target.
    return run ? Append(Delay(run->target, 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float at, Callback action) const {
    const auto run = Run();
    return run ? Insert(at, Delay(run->target, 0, std::move(action))) : *this;
}

} // namespace vex
