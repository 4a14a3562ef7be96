// The commands that draw.

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "drive/Stage.h"
#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

namespace vex {
namespace {

constexpr int kStripColumns = 4;
constexpr int kStripGap = 4;
constexpr int kMaxStripFrames = 64;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Fails instead of returning null, so callers can use the surface at once. Its deleter frees it
// even when a later step throws.
Surface MakeSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888),
                    SDL_FreeSurface);
    if (!surface)
        Fail("cannot make a picture: {}", SDL_GetError());
    return surface;
}

// Draws the present frame at the stage's full size, reads it back and shrinks it into one cell of
// the sheet. It does not move the game on; that is left to Strip.
void DrawInto(SDL_Surface& sheet, const SDL_Rect& cell) {
    Stage& stage = Stage::Get();
    const Surface frame = MakeSurface(stage.width, stage.height);
    stage.renderer.DrawFrame();
    // Both calls return 0 on success. When the read fails, the stretch is skipped, so SDL_GetError
    // still tells of the read.
    if (SDL_RenderReadPixels(stage.window.Target(), nullptr, frame->format->format, frame->pixels,
                             frame->pitch) != 0 ||
        SDL_SoftStretchLinear(frame.get(), nullptr, &sheet, &cell) != 0)
        Fail("cannot read the frame: {}", SDL_GetError());
}

void Shot(Call& call) {
    call.driver.Game();
    Stage::Get().renderer.SaveScreenshot(call.arguments[0]);
}

void Strip(Call& call) {
    const int count = ValueOf(call.arguments[1]).AsInt();
    // Two is the least because the stride divides by the gaps between pictures, which number count
    // - 1.
    if (count < 2 || count > kMaxStripFrames)
        Fail("a strip has 2 to {} frames", kMaxStripFrames);
    // The stride is in frames and may be a fraction. If a frame lasted 1/60 second, 5 pictures
    // over 1 second would lie 60 / 4 = 15 frames apart.
    const double stride = SecondsOf(call.arguments[2]) / Engine::kFrameSeconds / (count - 1);
    const int width = Stage::Get().width / 2 + kStripGap;
    const int height = Stage::Get().height / 2 + kStripGap;
    const int columns = std::min(count, kStripColumns);
    // Rounds up so that a part-filled row has room: 6 pictures in 4 columns give (6 + 3) / 4 = 2
    // rows.
    const int rows = (count + columns - 1) / columns;
    // Width and height each include a gap, and the one after the last column and row is taken off
    // again.
    const Surface sheet = MakeSurface(columns * width - kStripGap, rows * height - kStripGap);
    for (int i = 0; i < count; ++i) {
        // Each step is the difference of two rounded totals, so rounding errors do not add up. A
        // stride of 2.5 gives totals 3, 5 and 8, hence steps of 3, 2 and 3. The first picture
        // shows the game before it moves.
        call.driver.RunFrames(i == 0 ? 0 : std::lround(stride * i) - std::lround(stride * (i - 1)));
        DrawInto(*sheet, {i % columns * width, i / columns * height, width - kStripGap,
                          height - kStripGap});
    }
    if (IMG_SavePNG(sheet.get(), call.arguments[0].c_str()) != 0)
        Fail("cannot write {}: {}", call.arguments[0], IMG_GetError());
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"shot FILE.png", Shot},
    {"strip FILE.png FRAMES SECONDS", Strip},
});

} // namespace
} // namespace vex
