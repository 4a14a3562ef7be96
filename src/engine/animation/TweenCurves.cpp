/*
 * Builds the tweens that move a node along a curve: jumps, smooth paths, punches and shakes. Each
 * builder fills a kind of CurveRun and passes it to Follow, which adds the node and the track and
 * lists the run through TweenRun::Start. From then on TweenRun drives it: Begin reads the start
 * value once, and Show asks At for the value at a share of the round and writes it through the
 * track. Easing is left to At, since a jump or path eases as a whole while a punch or shake eases
 * each swing.
 */
#include "engine/animation/TweenRun.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <cmath>

namespace vex {
namespace {

constexpr int kSamplesPerBend = 16;

/// A value that a curve moves. A lone number travels in x.
struct Track {
    Vec2 (*get)(const Node&);
    void (*set)(Node&, Vec2);
};

constexpr Track kWorldTrack{[](const Node& node) { return node.Position(); },
                            [](Node& node, Vec2 value) { node.SetPosition(value); }};
constexpr Track kLocalTrack{[](const Node& node) { return node.LocalPosition(); },
                            [](Node& node, Vec2 value) { node.SetLocalPosition(value); }};
constexpr Track kScaleTrack{[](const Node& node) { return node.Scale(); },
                            [](Node& node, Vec2 value) { node.SetScale(value); }};
// The angle sits in x beside a zero y, so the same curves can turn a node; whatever a curve puts
// in y is dropped on writing.
constexpr Track kRotation{[](const Node& node) { return Vec2(node.Rotation(), 0); },
                          [](Node& node, Vec2 value) { node.SetRotation(value.x); }};

struct CurveRun : TweenRun {
    void Begin() override { start = track.get(*node); }
    // Rewind passes -1 for before the start, which is shown here as the start itself. The round
    // goes unused, so an incremental loop repeats the same curve.
    void Show(float t, int) override { track.set(*node, At(std::max(0.0f, t))); }
    // Gets the share of the round before easing; each kind applies `ease` itself.
    virtual Vec2 At(float t) const = 0;

    Node* node = nullptr;
    Track track{};
    Vec2 start{};
};

struct JumpRun : CurveRun {
    // The straight way from start to end, plus a parabola for each jump. The term 4 * arc * (1 -
    // arc) is 0 at both ends of a jump and 1 in its middle, so `height` is the true peak. With two
    // jumps, way 0.25 gives arc 0.5 and full height, and way 0.5 gives arc 0, back on the line. At
    // way 1 the arc wraps to 0, so it lands on the end.
    Vec2 At(float t) const override {
        const float way = Eased(ease, t);
        const float arc = glm::fract(way * static_cast<float>(jumps));
        const Vec2 end = relative ? start + to : to;
        return glm::mix(start, end, way) + Vec2(0, 4 * height * arc * (1 - arc));
    }

    Vec2 to{};
    float height = 0;
    int jumps = 1;
};

/// Points, each with the share of the whole at which it is reached.
struct Stops {
    // Costs are kept as a running total: adding 0, 1, 2 and 3 stores 0, 1, 3 and 6. The first stop
    // must cost 0, so that At finds a stop at or before any share.
    void Add(Vec2 point, float cost) {
        points.push_back(point);
        costs.push_back((costs.empty() ? 0 : costs.back()) + cost);
    }

    // With totals 0, 1, 3 and 6, a share of 0.25 is a cost of 1.5, which lies a quarter of the way
    // from the second point to the third. Shares below 0 count as 0, and those of 1 or more give
    // the last point. There must be at least one stop.
    Vec2 At(float share, Ease between) const {
        const float cost = std::max(0.0f, share) * costs.back();
        // The first total strictly above the cost, so the two totals around it differ and the
        // division below never meets a zero, even where neighbouring points coincide. If all the
        // costs are 0, no total is above and the last point is the answer.
        const auto next = std::ranges::upper_bound(costs, cost) - costs.begin();
        if (next == Count(costs))
            return points.back();
        const float t = (cost - costs[next - 1]) / (costs[next] - costs[next - 1]);
        return glm::mix(points[next - 1], points[next], Eased(between, t));
    }

    std::vector<Vec2> points;
    std::vector<float> costs;
};

// The curve runs from b at t = 0 to c at t = 1. The outer points a and d only set the slopes: it
// leaves b along half of c - a and reaches c along half of d - b, so that neighbouring bends join
// without a corner.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const Vec2 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
    const Vec2 cube = 3.0f * (b - c) + d - a;
    return b + 0.5f * t * (c - a + t * (square + t * cube));
}

struct PathRun : CurveRun {
    // Turns the points into evenly timed stops. TweenRun calls this once even if the tween is
    // rewound, which matters because it shifts `points` in place and adds to `stops`.
    void Begin() override {
        CurveRun::Begin();
        for (Vec2& point : points)
            point += relative ? start : Vec2();
        // The path has to begin where the node is, or it would leap to the first point. A front
        // point equal to the start is not doubled; an empty list becomes the start alone, and the
        // node stays put.
        if (points.empty() || points.front() != start)
            points.insert(points.begin(), start);

        // The first and last bends lack an outer neighbour, so the end point stands in for it.
        const auto at = [this](int i) { return points[std::clamp(i, 0, Count(points) - 1)]; };
        stops.Add(start, 0);
        // One bend joins each pair of points: three points make two bends, and so 32 samples after
        // the start.
        for (int bend = 0; bend + 1 < Count(points); ++bend)
            for (int i = 1; i <= kSamplesPerBend; ++i) {
                const Vec2 point = CatmullRom(at(bend - 1), at(bend), at(bend + 1), at(bend + 2),
                                              static_cast<float>(i) / kSamplesPerBend);
                // The cost is the length of the short step from the sample before, so the speed
                // before easing is the same on long bends and short ones.
                stops.Add(point, glm::distance(point, stops.points.back()));
            }
        // Rounding in the spline may miss the last point by a hair; this makes the path end
        // exactly on it.
        stops.points.back() = points.back();
    }

    // Eases the path as a whole. Easing between samples too would make the node stutter at each of
    // them.
    Vec2 At(float t) const override { return stops.At(Eased(ease, t), Ease::Linear); }

    std::vector<Vec2> points;
    Stops stops;
};

struct SwingRun : CurveRun {
    // Time passes evenly over the stops and `ease` shapes each swing by itself. The offsets are
    // from the start value, so ending on a zero offset ends where it began.
    Vec2 At(float t) const override { return start + offsets.At(t, ease); }

    Stops offsets;
};

// Node and track must be set before the run is stepped. The plain node pointer is used only after
// TweenRun has found the run alive through its own handle, so a null node makes a tween that never
// touches it.
Tween Follow(std::shared_ptr<CurveRun> run, Node* node, Track track, float seconds) {
    run->node = node;
    run->track = track;
    return TweenRun::Start(std::move(run), node, seconds);
}

Tween StartJump(Node* node, Track track, Vec2 to, float height, int jumps, float seconds) {
    auto run = std::make_shared<JumpRun>();
    run->to = to;
    run->height = height;
    run->jumps = std::max(jumps, 1);
    return Follow(std::move(run), node, track, seconds);
}

/// Swings to `offset(i)` for each swing but the last, which comes home. Fading swings grow ever
/// smaller and slower.
Tween StartSwings(Node* node, Track track, float seconds, int vibrato, bool fade,
                  const std::function<Vec2(int)>& offset) {
    // `vibrato` counts swings per second: 10 over half a second makes 5. Two is the least, one out
    // and one home.
    const int count = std::max(2, Truncate(static_cast<float>(vibrato) * seconds));
    auto run = std::make_shared<SwingRun>();
    run->offsets.Add({}, 0);
    for (int i = 0; i < count; ++i) {
        // With five fading swings the sizes are 1, 0.8, 0.6 and 0.4, then home, and the costs 1 to
        // 5 add up to 15. The first swing thus takes a fifteenth of the time and the last a third.
        const float size = fade ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        run->offsets.Add(i + 1 < count ? offset(i) * size : Vec2(),
                         fade ? static_cast<float>(i + 1) : 1);
    }
    return Follow(std::move(run), node, track, seconds);
}

Tween StartPunch(Node* node, Track track, Vec2 by, float seconds, int vibrato, float elasticity) {
    // Even swings go to `by` and odd ones to the other side, scaled by `elasticity`; at 0 they
    // only return to the start. StartSwings calls this before it returns and does not keep it, so
    // capturing by reference holds.
    return StartSwings(node, track, seconds, vibrato, true,
                       [&](int i) { return i % 2 == 0 ? by : -by * elasticity; });
}

Tween StartShake(Node* node, Track track, Vec2 strength, float seconds, Shake shake) {
    // A shake along one axis starts on that axis, or it could miss it altogether.
    float angle =
        strength.x * strength.y == 0 ? AngleOf(strength) : Random::Looks().Range(0.f, 360.f);
    // Each swing goes roughly opposite to the last: after 30 degrees, with a randomness of 90, the
    // next lies between 120 and 300. All of them are rolled when the tween is made, so its loops
    // repeat the same shake.
    const auto offset = [&](int) {
        const Vec2 direction = DirectionAt(angle);
        angle += 180 + Random::Looks().Range(-shake.randomness, shake.randomness);
        // Multiplied axis by axis, so an uneven strength gives an ellipse and a zero keeps that
        // axis still.
        return direction * strength;
    };
    return StartSwings(node, track, seconds, shake.vibrato, shake.fadeOut, offset)
        .SetEase(Ease::Linear);
}

} // namespace

Tween Tween::Jump(NodeTarget node, Vec2 to, float height, int jumps, float seconds) {
    return StartJump(node.object, kWorldTrack, to, height, jumps, seconds);
}

Tween Tween::JumpLocal(NodeTarget node, Vec2 to, float height, int jumps, float seconds) {
    return StartJump(node.object, kLocalTrack, to, height, jumps, seconds);
}

Tween Tween::Path(NodeTarget node, std::vector<Vec2> points, float seconds) {
    auto run = std::make_shared<PathRun>();
    run->points = std::move(points);
    return Follow(std::move(run), node.object, kWorldTrack, seconds);
}

Tween Tween::PunchPosition(NodeTarget node, Vec2 by, float seconds, int vibrato, float elasticity) {
    return StartPunch(node.object, kLocalTrack, by, seconds, vibrato, elasticity);
}

Tween Tween::PunchScale(NodeTarget node, Vec2 by, float seconds, int vibrato, float elasticity) {
    return StartPunch(node.object, kScaleTrack, by, seconds, vibrato, elasticity);
}

Tween Tween::PunchRotation(NodeTarget node, float degrees, float seconds, int vibrato,
                           float elasticity) {
    return StartPunch(node.object, kRotation, {degrees, 0}, seconds, vibrato, elasticity);
}

Tween Tween::ShakePosition(NodeTarget node, Vec2 strength, float seconds, Shake shake) {
    return StartShake(node.object, kLocalTrack, strength, seconds, shake);
}

Tween Tween::ShakeRotation(NodeTarget node, float degrees, float seconds, Shake shake) {
    // The zero y makes this a shake along one axis, so the first swing starts on the axis that the
    // rotation track reads.
    return StartShake(node.object, kRotation, {degrees, 0}, seconds, shake);
}

} // namespace vex
