#pragma once

#include "engine/render/PixelJobs.h"
#include "engine/render/Pixels.h"
#include "engine/render/Skyline.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace vex {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    /// Negative for a picture with nothing to show.
    int page = -1;
    /// The texture coordinates of its lower left corner, and from there to its upper right.
    Vec2 origin;
    Vec2 span;
    /// Where the picture is wholly opaque, from (0, 0) at its lower left to (1, 1) at its upper
    /// right: empty for one with no such part, and until its pixels have been read.
    Rect opaque;
};

/// Packs sprites and letters into a few pages as they are first drawn, each at about the size it
/// has on the screen. It needs no renderer: new pixels wait until one takes them.
class Atlas {
public:
    /// The side of a page that pictures share.
    static constexpr int kPageSide = 2048;

    struct Page {
        /// Both 0 once the page has been let go.
        int width = 0;
        int height = 0;
        /// The last frame that asked for something on it, a sprite or a letter.
        int drawnIn = 0;
        /// Whether a texture from before already holds its pixels, so that none are uploaded.
        bool held = false;
    };

    /// Which copy of a picture has a page of its own.
    struct Owner {
        int image = 0;
        int level = 0;
        int saturation = 0;
        bool operator==(const Owner&) const = default;
    };

    struct Upload {
        int page = 0;
        int x = 0;
        int y = 0;
        Pixels pixels;
    };

    struct Glyph {
        AtlasRegion region;
        /// What it covers from the pen, in sizes.
        Rect area;
    };

    /// The copy of a sprite that suits `scale` pixels to the art unit; plain white for no sprite.
    /// An image that cannot be read is logged once and shows nothing. A copy that needs a page of
    /// its own is read for the next frame, and a smaller copy stands in for it in this one, so that
    /// a new scene's first frame, which its cover hides, waits for none of its backdrops.
    AtlasRegion Find(Sprite sprite, float scale, float intensity);
    /// The copy of a letter that suits a size of so many pixels.
    const Glyph& FindGlyph(char32_t letter, float size, bool outline);

    const std::vector<Page>& Pages() const { return _pages; }
    /// The pixels placed since the last call, which ends a frame. The sprites among them are read,
    /// and the letters drawn, on other threads from the moment that they are found, since a new
    /// scene's first frame brings a hundred or more of each; this waits for what is unfinished.
    std::vector<Upload> TakeUploads();
    /// Whether the frame that the last `TakeUploads` ended showed a smaller copy of a picture in
    /// the place of the one that it will show from the next frame on.
    bool ShowedStandIns() const { return _showedStandIns; }
    /// What the pages take as textures.
    std::size_t Bytes() const;
    /// What the pages that pictures share take.
    std::size_t SharedBytes() const;
    /// Lets go of every page that this frame has not asked for, and of what was on it, and gives
    /// those pages, in order. After a popup has closed, these hold what only it showed: a large
    /// picture of its own, or the shared pages that it filled.
    std::vector<int> ReleaseUndrawn();
    /// The copy that has the page to itself, if any.
    std::optional<Owner> OwnerOf(int page) const;
    /// The copies of large pictures that textures from before still hold. A page for one of them
    /// is `held`: the picture is not read again, and the renderer gives the page that texture.
    void Hold(std::vector<Owner> copies) { _held = std::move(copies); }
    /// Lets go of every page and of all that was on them, as a new atlas would, but keeps the
    /// threads that read the pixels.
    void Empty();

private:
    /// Full, half, quarter and eighth size.
    static constexpr int kLevels = 4;

    struct Picture {
        bool unreadable = false;
        std::array<AtlasRegion, kLevels> levels;
    };

    /// Marks the region's page as asked for in this frame.
    AtlasRegion Drawn(AtlasRegion region);
    AtlasRegion AddSprite(const SpriteData& sprite, int level, int saturation);
    /// The level of the copy that stands in for that one while it is read, if it needs one.
    std::optional<int> StandInLevel(const SpriteData& sprite, int level, int saturation) const;
    AtlasRegion StandIn(const SpriteData& sprite, int level, int saturation, int smaller);
    void FinishJobs();
    /// Gives the last upload its pixels on another thread.
    void AddJob(std::function<Pixels()> make, int width, int height,
                PixelJobs::Find find = PixelJobs::Find::Nothing);
    AtlasRegion& Slot(int image, int level, int saturation);
    /// `size` is how much of `pixels`, from the upper left, the picture takes.
    AtlasRegion Place(Pixels pixels, Vec2 size);
    /// The same for pixels of that width and height that the last upload will be given.
    AtlasRegion Reserve(int width, int height, Vec2 size);
    /// The shared page, and the place on it, for pixels of that size with their border: where they
    /// lie nearest the top, else on a new page.
    std::pair<int, Skyline::Corner> PlaceShared(int width, int height);

    std::vector<Page> _pages;
    /// By page: the picture that has it to itself.
    std::unordered_map<int, Owner> _owners;
    std::vector<Owner> _held;
    /// By shared page, what lies on it.
    std::map<int, Skyline> _skylines;
    std::vector<Upload> _uploads;
    struct Reading {
        const SpriteData* sprite = nullptr;
        int level = 0;
        int saturation = 0;
        bool operator==(const Reading&) const = default;
    };
    /// Takes what the jobs for one copy of a sprite found: one job, or one a band.
    void Read(const Reading& reading, std::span<const PixelJobs::Job> jobs);

    /// By upload, several for a picture read in bands: the copy of a sprite whose pixels are being
    /// read for it.
    std::unordered_map<std::size_t, Reading> _readings;
    /// The copies of large pictures that this frame found, to be read for the next.
    std::vector<Reading> _later;
    bool _showedStandIns = false;
    /// Where each large picture's copies that have been read are opaque, kept by an emptied atlas
    /// for a copy that a texture still holds.
    struct LargeCore {
        Owner copy;
        Rect opaque;
    };
    std::vector<LargeCore> _largeCores;
    /// Never null; apart so that an emptied atlas keeps it.
    std::unique_ptr<PixelJobs> _jobs = std::make_unique<PixelJobs>();
    std::vector<Picture> _pictures;
    std::unordered_map<int, AtlasRegion> _greyed;
    std::unordered_map<std::uint32_t, Glyph> _glyphs;
    AtlasRegion _white;
    int _frame = 1;
};

} // namespace vex
