/*
 * Packs pictures and letters into texture pages, hands out the region of each, and gathers the
 * uploads that fill those pages. Find and FindGlyph reserve a place on first request and queue a
 * job for the pixels; TakeUploads collects the finished pixels, hands over the uploads and starts
 * the next frame. Small pictures share pages, while a large one has its own and may be shown by a
 * smaller copy until it is read. Jobs and readings refer to uploads by index, which holds only
 * until TakeUploads empties the list. A region whose page is below zero has no place.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteData.h"

#include <algorithm>
#include <utility>

namespace vex {
namespace {

/// A picture with a longer side gets a page of its own.
constexpr int kLongestShared = 1024;
/// Beyond this many texels to a pixel, bilinear filtering starts to skip some.
constexpr float kMostTexelsPerPixel = 1.7f;
/// The steps from grey to full colour; each that is drawn costs a copy of the picture.
constexpr int kFullSaturation = 6;
// Must ascend, as FindGlyph takes the first entry that is not below the wanted size. The largest
// may not pass 511, or it would run into the letter's bits of the glyph key.
constexpr int kGlyphSizes[] = {10, 13, 16, 20, 26, 32, 40, 52, 64, 84, 108, 144, 192, 256};

/// A side of a picture halved `level` times, rounded up as the baked levels are.
int Halved(int side, int level) {
    // A side of 5 gives 3, 2 and then 1, where it stays.
    for (int i = 0; i < level; ++i)
        side = (side + 1) / 2;
    return side;
}

/// A shared page keeps a border around each picture; one of its own needs none.
bool SharesPage(int width, int height) {
    return std::max(width, height) <= kLongestShared;
}

// Picks the first level that bilinear filtering can show without skipping texels. A picture 400
// texels wide drawn over 100 pixels has 4 to a pixel, then 2, then 1, so it takes level 2 if there
// are that many. A scale of zero ends at the last level.
int LevelFor(const SpriteData& sprite, float scale, int levels) {
    float texelsPerPixel = sprite.width / (sprite.box.Size().x * scale);
    int level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < levels; ++level)
        texelsPerPixel /= 2;
    return level;
}

/// Pixel edges from the upper left of a picture of `size` pixels, in its own coordinates.
Rect InPicture(const Rect& pixels, Vec2 size) {
    // An empty area stays empty; the clamp below could otherwise make something of it.
    if (pixels.Size().x <= 0 || pixels.Size().y <= 0)
        return {};
    // Turns y over, since pixel rows count down and picture coordinates go up: in a picture of 100
    // by 50, the pixels (10, 5) to (60, 45) become (0.1, 0.1) to (0.6, 0.9). The clamp is for
    // levels rounded up: a side of 5 has 3 pixels at level 1 but a size of 2.5, so the last edge
    // falls at 1.2.
    const auto place = [&](Vec2 corner) {
        return glm::clamp(Vec2(corner.x, size.y - corner.y) / size, 0.0f, 1.0f);
    };
    return {place({pixels.min.x, pixels.max.y}), place({pixels.max.x, pixels.min.y})};
}

} // namespace

AtlasRegion Atlas::Find(Sprite sprite, float scale, float intensity) {
    if (!sprite) {
        // Placed on first use, and again after ReleaseUndrawn has let its page go.
        if (_white.page < 0) {
            _white = Place(Pixels(1, 1, {255, 255, 255, 255}), {1, 1});
            _white.opaque = {{0, 0}, {1, 1}};
        }
        return Drawn(_white);
    }
    const SpriteData& data = sprite.Data();
    // Has to come before Slot, which indexes the list without a check.
    if (data.imageNumber >= std::ssize(_pictures))
        _pictures.resize(data.imageNumber + 1);
    // Rounds to the nearest step: an intensity of 0.6 gives 3.6 and so step 4, and anything from 1
    // up gives 6, full colour.
    const int saturation =
        static_cast<int>(std::clamp(intensity, 0.0f, 1.0f) * kFullSaturation + 0.5f);
    const int level = LevelFor(data, scale, kLevels);
    AtlasRegion& region = Slot(data.imageNumber, level, saturation);
    // Once a picture has proved unreadable, no further copy of it is tried, and one without a
    // place is returned as it is, with its page below zero.
    if (region.page < 0 && !_pictures[data.imageNumber].unreadable) {
        if (const std::optional<int> smaller = StandInLevel(data, level, saturation))
            return StandIn(data, level, saturation, *smaller);
        region = AddSprite(data, level, saturation);
    }
    return Drawn(region);
}

// The level to show while a large copy is still to be read. There is none for a copy that shares a
// page, for a held one, which needs no reading, or when even the last level is too large. A side
// of 3000 wanted at level 0 gets level 2, with 750, as level 1 still has 1500.
std::optional<int> Atlas::StandInLevel(const SpriteData& sprite, int level, int saturation) const {
    if (SharesPage(Halved(sprite.width, level), Halved(sprite.height, level)) ||
        std::ranges::count(_held, Owner{sprite.imageNumber, level, saturation}))
        return std::nullopt;
    for (int smaller = level + 1; smaller < kLevels; ++smaller)
        if (SharesPage(Halved(sprite.width, smaller), Halved(sprite.height, smaller)))
            return smaller;
    return std::nullopt;
}

AtlasRegion Atlas::StandIn(const SpriteData& sprite, int level, int saturation, int smaller) {
    // A picture drawn several times in a frame is wanted just once, or it would be read and given
    // a page each time.
    const Reading wanted{&sprite, level, saturation};
    if (!std::ranges::count(_later, wanted))
        _later.push_back(wanted);
    // The sharpest copy that the atlas already has, down to the largest that shares a page.
    for (int sharper = level + 1; sharper < smaller; ++sharper)
        if (const AtlasRegion& copy = Slot(sprite.imageNumber, sharper, saturation); copy.page >= 0)
            return Drawn(copy);
    AtlasRegion& copy = Slot(sprite.imageNumber, smaller, saturation);
    if (copy.page < 0)
        copy = AddSprite(sprite, smaller, saturation);
    return Drawn(copy);
}

AtlasRegion Atlas::Drawn(AtlasRegion region) {
    // Marks the page as in use this frame, which is what keeps ReleaseUndrawn from dropping it. A
    // region without a place has no page to mark.
    if (region.page >= 0)
        _pages[region.page].drawnIn = _frame;
    return region;
}

// Where the region of one copy is kept. Full colour must leave before the key is made: its step,
// 6, would give the same key as step 0 of the next level.
AtlasRegion& Atlas::Slot(int image, int level, int saturation) {
    if (saturation == kFullSaturation)
        return _pictures[image].levels[level];
    return _greyed[(image * kLevels + level) * kFullSaturation + saturation];
}

AtlasRegion Atlas::AddSprite(const SpriteData& sprite, int level, int saturation) {
    const int width = Halved(sprite.width, level);
    const int height = Halved(sprite.height, level);
    // The size is the exact one, not the rounded one, so that a side of 5 at level 1 shows 2.5 of
    // its 3 stored pixels and keeps its shape.
    const AtlasRegion region =
        Reserve(width, height, Vec2(sprite.width, sprite.height) / Vec2(1 << level));
    if (!SharesPage(width, height)) {
        const Owner owner{sprite.imageNumber, level, saturation};
        _owners[region.page] = owner;
        // The pixels of a held copy are already at hand, so the upload that Reserve has just
        // queued is withdrawn. As nothing is read, the opaque area comes from the one remembered
        // at an earlier reading.
        if (std::ranges::count(_held, owner)) {
            _uploads.pop_back();
            _pages[region.page].held = true;
            const auto found = std::ranges::find(_largeCores, owner, &LargeCore::copy);
            return {region.page, region.origin, region.span,
                    found == _largeCores.end() ? Rect{} : found->opaque};
        }
    }
    // A large picture is read in bands side by side, each uploaded to its rows of the page, so
    // that a backdrop does not hold the frame while the other threads have finished.
    const bool shared = SharesPage(width, height);
    const int bands = shared ? 1 : Pixels::Bands(height);
    const float intensity = static_cast<float>(saturation) / kFullSaturation;
    for (int band = 0; band < bands; ++band) {
        // The first band fills the upload that Reserve made; each later one needs its own, queued
        // right before its job.
        if (band > 0)
            _uploads.push_back({region.page, 0, band * Pixels::kBandRows, {}});
        const std::optional<int> part = shared ? std::nullopt : std::optional(band);
        // The job keeps a reference to the sprite's data, which must therefore outlive it.
        AddJob(
            [&sprite, level, intensity, part] {
                Pixels pixels =
                    Pixels::Load(sprite.texture, sprite.width, sprite.height, level, part);
                if (intensity < 1)
                    pixels.Desaturate(intensity);
                return pixels;
            },
            width, shared ? height : std::min(Pixels::kBandRows, height - band * Pixels::kBandRows),
            shared ? PixelJobs::Find::Core : PixelJobs::Find::Columns);
        _readings[_uploads.size() - 1] = {&sprite, level, saturation};
    }
    return region;
}

// The job fills the upload queued last, so call this straight after queuing one, and leave the
// order of the uploads alone until FinishJobs.
void Atlas::AddJob(std::function<Pixels()> make, int width, int height, PixelJobs::Find find) {
    _jobs->Add({.upload = _uploads.size() - 1,
                .make = std::move(make),
                .width = width,
                .height = height,
                .padded = SharesPage(width, height),
                .find = find});
}

void Atlas::FinishJobs() {
    std::vector<PixelJobs::Job> jobs = _jobs->Finish();
    for (PixelJobs::Job& job : jobs)
        _uploads[job.upload].pixels = std::move(job.pixels);
    // Letters have no reading and get an empty one, whose null sprite makes the loop below pass
    // over them.
    const auto readingOf = [&](const PixelJobs::Job& job) {
        const auto reading = _readings.find(job.upload);
        return reading == _readings.end() ? Reading{} : reading->second;
    };
    // The bands of a picture follow each other.
    for (auto first = jobs.begin(); first != jobs.end();) {
        const Reading reading = readingOf(*first);
        const auto last = std::find_if(first, jobs.end(), [&](const PixelJobs::Job& job) {
            return readingOf(job) != reading;
        });
        if (reading.sprite)
            Read(reading, std::span(first, last));
        first = last;
    }
    // The keys are places in the present list of uploads and would point at other pictures in the
    // next.
    _readings.clear();
}

// Completes a copy once all its jobs are done: sets its opaque area, or blanks it when a job
// failed. The region keeps its place even then, so Find does not add the copy again.
void Atlas::Read(const Reading& reading, std::span<const PixelJobs::Job> jobs) {
    const auto [sprite, level, saturation] = reading;
    AtlasRegion& region = Slot(sprite->imageNumber, level, saturation);
    const auto faulty =
        std::ranges::find_if(jobs, [](const auto& job) { return !job.fault.empty(); });
    if (faulty != jobs.end()) {
        // The flag is raised with the first fault, so a picture is logged once, whichever of its
        // copies fail later.
        if (!std::exchange(_pictures[sprite->imageNumber].unreadable, true))
            Log::Error("sprite {}: {}", sprite->name, faulty->fault);
        // A picture read in bands shows none of them when one cannot be read.
        for (const PixelJobs::Job& job : jobs) {
            Pixels& pixels = _uploads[job.upload].pixels;
            pixels = Pixels(pixels.width, pixels.height);
        }
        region.opaque = {};
        return;
    }
    std::vector<Rect> columns;
    for (const PixelJobs::Job& job : jobs)
        columns.push_back(job.core);
    const Rect core =
        jobs[0].find == PixelJobs::Find::Core ? jobs[0].core : Pixels::CoreOfBands(columns);
    region.opaque = InPicture(core, Vec2(sprite->width, sprite->height) / Vec2(1 << level));
    const Owner copy{sprite->imageNumber, level, saturation};
    // Kept apart from the region, because a copy that is held later is not read again and could
    // not find its opaque area anew.
    if (jobs[0].find == PixelJobs::Find::Columns &&
        !std::ranges::count(_largeCores, copy, &LargeCore::copy))
        _largeCores.push_back({copy, region.opaque});
}

// Letters are drawn at the next size up and scaled: 14 uses 16, and anything above 256 uses 256.
// Do not keep the reference past ReleaseUndrawn or Empty, which drop entries.
const Atlas::Glyph& Atlas::FindGlyph(char32_t letter, float size, bool outline) {
    const int* bucket = std::begin(kGlyphSizes);
    while (*bucket < size && bucket + 1 != std::end(kGlyphSizes))
        ++bucket;
    // The size and the outline flag take the low 10 bits, the letter those above: 'A', 65, at size
    // 20 with an outline gives 66560 + 40 + 1 = 66601.
    const auto [entry, isNew] = _glyphs.try_emplace(letter << 10 | *bucket << 1 | outline);
    if (isNew) {
        // The letter is drawn on another thread, and its place kept meanwhile.
        const int side = *bucket;
        const Font::Box box = Font::Measure(letter, side, outline);
        // A letter without a picture, such as a space, keeps an empty entry, so that it is not
        // measured again.
        if (box.width > 0) {
            const Vec2 extent(box.width, box.height);
            const Vec2 corner{box.corner.x, box.corner.y - extent.y};
            // In units of the letter's size, so one entry serves each size that falls to this
            // bucket. At 20, a box of 10 by 14 pixels whose lower left corner is (1, 0) covers
            // (0.05, 0) to (0.55, 0.7).
            const Rect area{corner / Vec2(side), (corner + extent) / Vec2(side)};
            entry->second = {Reserve(box.width, box.height, extent), area};
            AddJob(
                [letter, side, outline] {
                    Pixels filled = Font::Rasterize(letter, side, outline);
                    return outline ? Font::Outline(filled, side) : filled;
                },
                box.width, box.height);
        }
    }
    Drawn(entry->second.region);
    return entry->second;
}

// For pixels that exist already: they go straight into the upload that Reserve has just queued,
// without a job.
AtlasRegion Atlas::Place(Pixels pixels, Vec2 size) {
    const AtlasRegion region = Reserve(pixels.width, pixels.height, size);
    _uploads.back().pixels =
        SharesPage(pixels.width, pixels.height) ? pixels.Padded() : std::move(pixels);
    return region;
}

// Finds a place and queues an empty upload for it, which the caller must fill, give a job or take
// back before it reserves again.
AtlasRegion Atlas::Reserve(int width, int height, Vec2 size) {
    Upload upload;
    Vec2 corner;
    if (!SharesPage(width, height)) {
        _pages.push_back({width, height});
        upload.page = static_cast<int>(_pages.size()) - 1;
    } else {
        // One pixel more on each side makes room for the border. The upload starts at the border,
        // the region one pixel further in.
        const auto [page, place] = PlaceShared(width + 2, height + 2);
        upload = {page, place.x, place.y, {}};
        corner = Vec2(place.x + 1, place.y + 1);
    }
    const Vec2 pageSize(_pages[upload.page].width, _pages[upload.page].height);
    // The origin is the picture's lower left corner and the span's y is negative, as rows count
    // down the page. A picture of 30 by 20 placed at (100, 200) starts at (101, 221) and spans
    // (30, -20), both divided by the page's size.
    const AtlasRegion region{upload.page, (corner + Vec2{0, size.y}) / pageSize,
                             Vec2{size.x, -size.y} / pageSize};
    _uploads.push_back(std::move(upload));
    return region;
}

std::pair<int, Skyline::Corner> Atlas::PlaceShared(int width, int height) {
    // On the page where it lies nearest the top, so that the small pictures of a popup fill the
    // popup's new page, which goes with it, rather than the corners left on the screen's.
    std::optional<std::pair<int, Skyline::Spot>> best;
    for (const auto& [page, skyline] : _skylines)
        if (const std::optional<Skyline::Spot> spot = skyline.Find(width, height);
            spot && (!best || spot->corner.y < best->second.corner.y))
            best = {page, *spot};
    if (!best) {
        const int page = static_cast<int>(_pages.size());
        _pages.push_back({kPageSide, kPageSide});
        // The result is used unchecked, so an empty page must take the largest shared picture:
        // 1024 and its border, 1026 a side.
        best = {page,
                *_skylines.emplace(page, Skyline(kPageSide)).first->second.Find(width, height)};
    }
    // Find only looks; without this the next picture would be given the same spot.
    _skylines.at(best->first).Lay(best->second, width, height);
    return {best->first, best->second.corner};
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    FinishJobs();
    ++_frame;
    std::vector<Upload> uploads = std::exchange(_uploads, {});
    _showedStandIns = !_later.empty();
    // Its smaller copy may have shown that a picture cannot be read.
    for (const auto& [sprite, level, saturation] : std::exchange(_later, {}))
        if (!_pictures[sprite->imageNumber].unreadable)
            Slot(sprite->imageNumber, level, saturation) = AddSprite(*sprite, level, saturation);
    return uploads;
}

// Starts again with no pages, which makes every region given out before void. Only the job runner
// and the opaque areas of large pictures outlive the assignment.
void Atlas::Empty() {
    std::unique_ptr<PixelJobs> jobs = std::move(_jobs);
    // The jobs still under way were for pages that go.
    jobs->Finish();
    std::vector<LargeCore> cores = std::move(_largeCores);
    *this = Atlas();
    _jobs = std::move(jobs);
    _largeCores = std::move(cores);
}

// Drops each page that nothing has used since the last TakeUploads, and forgets what lay on it, so
// that the next request places it anew. Call it after a frame's last request and before
// TakeUploads, which moves the frame on and would make every page look unused.
std::vector<int> Atlas::ReleaseUndrawn() {
    std::vector<int> released;
    for (int page = 0; page < std::ssize(_pages); ++page)
        if (_pages[page].width > 0 && _pages[page].drawnIn != _frame)
            released.push_back(page);
    // The pages were gathered in rising order, which the binary search needs. A region without a
    // place is never found, as its page is below zero.
    const auto gone = [&](int page) { return std::ranges::binary_search(released, page); };
    // The entry is emptied rather than erased, because regions name pages by index. Its width of 0
    // keeps it from being released twice and from counting in Bytes.
    for (const int page : released)
        _pages[page] = {};
    std::erase_if(_owners, [&](const auto& owner) { return gone(owner.first); });
    std::erase_if(_skylines, [&](const auto& skyline) { return gone(skyline.first); });
    for (Picture& picture : _pictures)
        for (AtlasRegion& region : picture.levels)
            if (gone(region.page))
                region = {};
    std::erase_if(_greyed, [&](const auto& greyed) { return gone(greyed.second.page); });
    std::erase_if(_glyphs, [&](const auto& glyph) { return gone(glyph.second.region.page); });
    if (gone(_white.page))
        _white = {};
    return released;
}

// Only the page of a large sprite copy has an owner; a shared one gives nothing.
std::optional<Atlas::Owner> Atlas::OwnerOf(int page) const {
    const auto owner = _owners.find(page);
    return owner == _owners.end() ? std::nullopt : std::optional(owner->second);
}

std::size_t Atlas::SharedBytes() const {
    std::size_t bytes = Bytes();
    // Owners go together with their pages in ReleaseUndrawn, so nothing is taken off that Bytes
    // did not count.
    for (const auto& [page, owner] : _owners)
        bytes -= sizeof(Rgba) * _pages[page].width * _pages[page].height;
    return bytes;
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    // With sizeof first, the product is worked out in std::size_t and not in int.
    for (const Page& page : _pages)
        bytes += sizeof(Rgba) * page.width * page.height;
    return bytes;
}

} // namespace vex
