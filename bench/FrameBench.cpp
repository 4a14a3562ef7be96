/*
 * Times frames of a crowded scene in two ways: stepping the engine and building the draw list, and
 * drawing whole frames against a bare replay of the same vertices. Both benchmarks build a Crowd,
 * step it once per iteration and end in Report, which takes its counts from the last draw list and
 * marks the run as failed if errors were logged. DrawWholeFrame also makes the SDL window and
 * renderer that the comparison draws to.
 */
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace vex {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kRigs = 150;
/// So many of the figures carry a badge and a number.
constexpr int kLabelled = 100;
// AddTroop indexes this with i % 10, so it must keep at least ten names.
constexpr const char* kClasses[] = {"archer", "swordman", "ironguard", "pikeman", "orc",
                                    "viking", "ninja",    "witch",     "angel",   "cyclops"};

Node& Spawn(const std::string& json) {
    return Template::FromJson(Json::Parse(json), "benchmark").Instantiate();
}

/// A field full of running troops of many looks, with 200 sprites and labels.
class Crowd {
public:
    Crowd() {
        Screen::SetSize({kWidth, kHeight});
        Spawn(R"({"scale": 0.01, "order": -99, "Image": {"sprite": "scenery/meadow/backdrop"}})");
        for (int i = 0; i < kRigs; ++i)
            AddTroop(i);
    }
    ~Crowd() { Engine::Reset(); }

    /// Everyone moves, and ten numbers change.
    void Step() {
        // The integer division turns the crowd round every 30 frames: frames 30 to 59 move right,
        // 60 to 89 left.
        ++_frame;
        for (Node* troop : _troops)
            troop->SetPosition(troop->Position() + Vec2{_frame / 30 % 2 ? 0.01f : -0.01f, 0});
        // A label changes every tenth frame, and its number keeps three digits, from 100 to 999.
        // In frame 7 these are labels 7, 17 and on to 97, and label 17 shows 100 + 24 = 124.
        for (int i = _frame % 10; i < kLabelled; i += 10)
            _labels[i]->text = std::to_string(100 + (_frame + i) % 900);
        Engine::Step();
    }

private:
    // Troops stand in rows of 15, each row ordered behind the one below it. No two share both
    // class and skin: troops 0 and 100 are both archers with skin number 1, but the first is blue
    // and the other red.
    void AddTroop(int i) {
        Node& troop = Spawn(fmt::format(
            R"({{"at": [{}, {}], "scale": 0.007, "order": {},
                 "Rig": {{"rig": "troops/{}", "skin": "{}_{}", "animation": "run"}}}})",
            i % 15 * 1.3 - 9, i / 15 * 0.9 - 5, -i / 15, kClasses[i % 10], i < 75 ? "blue" : "red",
            i / 10 % 10 + 1));
        // Added before the return, so that troops without a badge move too. The first kLabelled
        // troops get labels, which keeps _labels[i] on troop i.
        _troops.emplace_back(&troop);
        if (i >= kLabelled)
            return;
        Node& badge = Spawn(R"({"at": [0, 200], "size": [110, 44], "order": 1,
                                "Image": {"sprite": "ui/bars/back"}, "Label": {"text": "100"}})");
        badge.SetParent(troop, Keep::Local);
        _labels.emplace_back(&badge.Require<Label>());
    }

    std::vector<Handle<Node>> _troops;
    std::vector<Handle<Label>> _labels;
    int _frame = 0;
};

void Report(benchmark::State& state, const Mesh& mesh) {
    state.counters["draw calls"] = mesh.Batches().size();
    state.counters["vertices"] = mesh.Vertices().size();
    if (!Log::TakeErrors().empty())
        state.SkipWithError("the scene has errors");
}

/// Target: 1.5 ms and 40 draw calls.
void UpdateAndBuildDrawList(benchmark::State& state) {
    Crowd crowd;
    Atlas atlas;
    DrawList list;
    // The backdrop's own copy comes with the frame after its first.
    list.Build(atlas);
    atlas.TakeUploads();
    for (auto _ : state) {
        crowd.Step();
        list.Build(atlas);
    }
    Report(state, list.Frame());
}

/// The latest frame's vertices, handed to SDL with nothing else done.
void Replay(SDL_Renderer* target, const Renderer& renderer) {
    // The cast below hands the vertices to SDL without a copy, so MeshVertex must match SDL_Vertex
    // field for field; this catches a change of size.
    static_assert(sizeof(MeshVertex) == sizeof(SDL_Vertex));
    const Mesh& mesh = renderer.List().Frame();
    SDL_RenderClear(target);
    // Each batch passes a pointer to its own first vertex, so its indices count from there and not
    // from the start of the mesh.
    for (const Mesh::Batch& batch : mesh.Batches())
        SDL_RenderGeometry(target, renderer.TextureOf(batch.page),
                           reinterpret_cast<const SDL_Vertex*>(&mesh.Vertices()[batch.firstVertex]),
                           batch.vertexCount, &mesh.Indices()[batch.firstIndex], batch.indexCount);
}

/// Reading a pixel back waits until the device has really drawn.
double SecondsToDraw(SDL_Renderer* target, const Callback& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(target, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompareWithReplay(benchmark::State& state, SDL_Renderer* target) {
    Crowd crowd;
    Renderer renderer(target);
    const Callback frame = [&] {
        crowd.Step();
        renderer.DrawFrame();
    };
    // One frame is drawn with its time thrown away, which keeps the cost of a first frame out of
    // both sums.
    SecondsToDraw(target, frame);
    double whole = 0;
    double bare = 0;
    for (auto _ : state) {
        const double seconds = SecondsToDraw(target, frame);
        state.SetIterationTime(seconds);
        whole += seconds;
        // Replays the list that the frame above has just built, so both sums cover the same
        // vertices. Sums of 600 ms and 400 ms would give 1.5.
        bare += SecondsToDraw(target, [&] { Replay(target, renderer); });
    }
    state.counters["times replay"] = whole / bare;
    Report(state, renderer.List().Frame());
}

/// Target: 1.5 times the bare replay.
void DrawWholeFrame(benchmark::State& state) {
    // SDL reads these hints when it starts the video and makes the renderer, so they come before
    // both calls.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("benchmark", 0, 0, kWidth, kHeight, 0);
    if (SDL_Renderer* target = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        // A function of its own, so that its Renderer and Crowd are gone before the SDL renderer
        // is destroyed.
        CompareWithReplay(state, target);
        SDL_DestroyRenderer(target);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyWindow(window);
}

BENCHMARK(UpdateAndBuildDrawList)->Unit(benchmark::kMillisecond);
// Manual time counts just what SetIterationTime is given, which leaves the replay out of the
// reported time.
BENCHMARK(DrawWholeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

} // namespace
} // namespace vex
