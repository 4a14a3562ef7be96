#pragma once

#include "engine/render/Pixels.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vex {

/// Makes pixels on other threads from the moment a frame asks for them, so that the frame goes on
/// building its draw list meanwhile: a sprite's are read, a letter's outline is drawn. The threads
/// are started by the first jobs and then sleep between frames, so that a frame waits only for its
/// jobs, never for a thread to start or to end: on a busy machine each of those waits for a core.
class PixelJobs {
public:
    /// What to find of where a job's pixels are opaque.
    enum class Find {
        Nothing,
        /// `Pixels::OpaqueCore`.
        Core,
        /// `Pixels::OpaqueColumns`, for a band of a picture.
        Columns,
    };

    struct Job {
        /// The atlas's upload that the pixels are for.
        std::size_t upload = 0;
        /// May throw `DataError`, which leaves empty pixels of this size.
        std::function<Pixels()> make;
        int width = 0;
        int height = 0;
        /// With a border, for a shared page.
        bool padded = false;
        /// What `core` holds.
        Find find = Find::Nothing;
        Rect core;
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
    /// Waits for every job, and hands them over in the order that they were added. The frame's own
    /// thread does none of them: a large picture found last would hold it for a whole frame.
    std::vector<Job> Finish();
    /// The threads started so far.
    std::size_t Workers() const { return _workers.size(); }

private:
    /// Takes the next job; waits for one, or for the end, which gives null.
    Job* Next();
    void Work();

    std::mutex _mutex;
    std::condition_variable _added;
    std::condition_variable _done;
    /// Each keeps its place as more are added.
    std::deque<Job> _jobs;
    std::size_t _next = 0;
    std::size_t _finished = 0;
    /// The workers that are not waiting for a job.
    std::size_t _awake = 0;
    bool _ending = false;
    /// Last, so that they stop before the rest goes.
    std::vector<std::jthread> _workers;
};

} // namespace vex
