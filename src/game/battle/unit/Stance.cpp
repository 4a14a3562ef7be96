#include "game/battle/unit/Stance.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

constexpr float kSkirmish = 10;
constexpr float kFullest = 70;

/// Two figures of scale 1 stand clear of each other when this far apart, across or in depth.
constexpr Vec2 kRoom{1.05f, 0.75f};
/// The speed at which a figure leaves another that it covers wholly.
constexpr float kPushSpeed = 5;
/// The share of its lean that a figure gives up in a second.
constexpr float kSettling = 1.2f;
/// Longer steps would overshoot, and make a crowd tremble.
constexpr float kLongestStep = 1.0f / 30;
/// From a figure's feet to its front. That stays put as it grows, so that duellists do not merge.
constexpr float kFront = 0.6f;

} // namespace

VEX_COMPONENT(Stance);

void Stance::Describe(Fields& fields) {
    fields("largest", _largest);
    fields("smallest", _smallest);
    fields("leeway", _leeway);
}

void Stance::FitCrowd(int fighters) {
    const float share = (static_cast<float>(fighters) - kSkirmish) / (kFullest - kSkirmish);
    _crowding = std::sqrt(std::clamp(share, 0.0f, 1.0f));
    Self().SetScale(std::lerp(_largest, _smallest, _crowding));
    Yield({}, 0);
}

void Stance::MakeRoom(std::span<Stance* const> stances, float seconds) {
    struct Place {
        Vec2 at;
        Vec2 room;
        Vec2 push{};
    };
    std::vector<Place> places;
    places.reserve(stances.size());
    for (const Stance* stance : stances)
        places.push_back({stance->Position(), kRoom * stance->Self().Scale().y});

    for (auto high = places.begin(); high != places.end(); ++high)
        for (auto low = high + 1; low != places.end() && high->at.y - low->at.y < high->room.y;
             ++low) {
            if (std::abs(high->at.x - low->at.x) >= high->room.x)
                continue;
            const Vec2 gap = (high->at - low->at) / high->room;
            const float distance = glm::length(gap);
            const Vec2 away = distance > 0 ? gap / distance : Vec2(0, 1);
            const Vec2 push = away * std::max(1 - distance, 0.0f);
            high->push += push;
            low->push -= push;
        }

    for (int i = 0; i < Count(places); ++i)
        stances[i]->Yield(places[i].push, std::min(seconds, kLongestStep));
}

void Stance::Yield(Vec2 push, float seconds) {
    _lean += (push * kPushSpeed - _lean * kSettling) * seconds;
    if (glm::length(_lean) > _leeway)
        _lean = Normalized(_lean) * _leeway;
    const float facing = Self().Parent()->Scale().x < 0 ? -1 : 1;
    Self().SetLocalPosition({_lean.x * facing - (Self().Scale().x - 1) * kFront, _lean.y});
}

} // namespace vex
