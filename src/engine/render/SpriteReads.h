#pragma once

#include "engine/render/Pixels.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vex {

struct SpriteData;

/// Reads sprites' pixels on other threads from the moment a frame asks for them, so that the frame
/// goes on building its draw list meanwhile.
class SpriteReads {
public:
    struct Read {
        /// The atlas's upload that the pixels are for.
        std::size_t upload = 0;
        const SpriteData* sprite = nullptr;
        /// How often the picture is halved, and its size then.
        int level = 0;
        int width = 0;
        int height = 0;
        /// Below 1, the colours move towards grey.
        float intensity = 1;
        /// With a border, for a shared page.
        bool padded = false;
        /// Empty ones of that size when they cannot be read.
        Pixels pixels;
        /// Why it cannot be read, or empty.
        std::string fault;
    };

    SpriteReads() = default;
    SpriteReads(const SpriteReads&) = delete;
    SpriteReads& operator=(const SpriteReads&) = delete;
    ~SpriteReads();

    /// Starts reading its pixels, which `read` leaves empty.
    void Add(Read read);
    /// Reads what no thread has begun, waits for the others, and hands every read over in the
    /// order that they were added.
    std::deque<Read> Finish();

private:
    /// Takes the next read, or null when there is none; waits for one unless the frame is ending.
    Read* Next(bool wait);
    void ReadOn(bool wait);

    std::mutex _mutex;
    std::condition_variable _added;
    /// Each keeps its place as more are added.
    std::deque<Read> _reads;
    std::size_t _next = 0;
    bool _finishing = false;
    std::vector<std::jthread> _readers;
};

} // namespace vex
