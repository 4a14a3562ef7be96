#pragma once

#include "engine/render/Pixels.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vex {

/// Makes pixels on other threads from the moment a frame asks for them, so that the frame goes on
/// building its draw list meanwhile: a sprite's are read, a letter's outline is drawn.
class PixelJobs {
public:
    struct Job {
        /// The atlas's upload that the pixels are for.
        std::size_t upload = 0;
        /// May throw `DataError`, which leaves empty pixels of this size.
        std::function<Pixels()> make;
        int width = 0;
        int height = 0;
        /// With a border, for a shared page.
        bool padded = false;
        Pixels pixels;
        /// Why `make` failed, or empty.
        std::string fault;
    };

    PixelJobs() = default;
    PixelJobs(const PixelJobs&) = delete;
    PixelJobs& operator=(const PixelJobs&) = delete;
    ~PixelJobs();

    /// Starts it, with its pixels left empty.
    void Add(Job job);
    /// Does what no thread has begun, waits for the others, and hands every job over in the order
    /// that they were added.
    std::deque<Job> Finish();

private:
    /// Takes the next job, or null when there is none; waits for one unless the frame is ending.
    Job* Next(bool wait);
    void WorkOn(bool wait);

    std::mutex _mutex;
    std::condition_variable _added;
    /// Each keeps its place as more are added.
    std::deque<Job> _jobs;
    std::size_t _next = 0;
    bool _finishing = false;
    std::vector<std::jthread> _workers;
};

} // namespace vex
