/*
 * Spreads a frame's reads over a few threads and, at the end, the caller. Add queues a read and
 * may start a reader, Next gives each read to one thread under the lock, and Perform fills it
 * outside the lock. Finish helps empty the queue, joins the readers and leaves the object ready
 * for another round.
 */
#include "engine/render/SpriteReads.h"

#include "engine/core/Json.h"
#include "engine/render/SpriteData.h"

namespace vex {
namespace {

/// Fewer sprites than this to a reader are not worth a thread of their own.
constexpr std::size_t kSpritesPerReader = 8;
constexpr std::size_t kMostReaders = 4;

void Perform(SpriteReads::Read& read) {
    const SpriteData& sprite = *read.sprite;
    try {
        read.pixels = Pixels::Load(sprite.texture, sprite.width, sprite.height, read.level);
        if (read.intensity < 1)
            read.pixels.Desaturate(read.intensity);
    } catch (const DataError& fault) {
        read.fault = fault.what();
        read.pixels = Pixels(read.width, read.height);
    }
    if (read.padded)
        read.pixels = read.pixels.Padded();
}

} // namespace

SpriteReads::~SpriteReads() {
    Finish();
}

void SpriteReads::Add(Read read) {
    const std::scoped_lock lock(_mutex);
    _reads.push_back(std::move(read));
    // Rounded up: 8 reads want one reader, 9 want two, and from 25 on it is four.
    const std::size_t wanted =
        std::min(kMostReaders, (_reads.size() + kSpritesPerReader - 1) / kSpritesPerReader);
    if (_readers.size() < wanted)
        _readers.emplace_back([this] { ReadOn(true); });
    _added.notify_one();
}

SpriteReads::Read* SpriteReads::Next(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait)
        _added.wait(lock, [this] { return _next < _reads.size() || _finishing; });
    return _next < _reads.size() ? &_reads[_next++] : nullptr;
}

void SpriteReads::ReadOn(bool wait) {
    while (Read* read = Next(wait))
        Perform(*read);
}

std::deque<SpriteReads::Read> SpriteReads::Finish() {
    {
        const std::scoped_lock lock(_mutex);
        _finishing = true;
    }
    _added.notify_all();
    ReadOn(false);
    // Destroying the jthreads joins them, which must come before the reads move out, as readers
    // still write through pointers into the queue, and before `_finishing` is cleared, or a
    // waiting reader might never end.
    _readers.clear();
    const std::scoped_lock lock(_mutex);
    _finishing = false;
    _next = 0;
    return std::exchange(_reads, {});
}

} // namespace vex
