/*
 * Runs queued jobs on a few long-lived worker threads and hands the results back in the order they
 * were added. `Add` queues, `Next` and `Work` take and count jobs, and `Finish` waits until the
 * count meets the queue's length, then resets both under the one lock.
 */
#include "engine/render/PixelJobs.h"

#include "engine/core/Json.h"

#include <iterator>

namespace vex {
namespace {

/// Each of the first jobs starts a worker, which stays for the frames after.
constexpr std::size_t kMostWorkers = 4;

void Perform(PixelJobs::Job& job) {
    try {
        job.pixels = job.make();
    } catch (const DataError& fault) {
        job.fault = fault.what();
        job.pixels = Pixels(job.width, job.height);
    }
    job.make = nullptr;
    // Found before the border goes on, since `core` counts from the corner of the unpadded pixels.
    if (job.find == PixelJobs::Find::Core)
        job.core = job.pixels.OpaqueCore();
    else if (job.find == PixelJobs::Find::Columns)
        job.core = job.pixels.OpaqueColumns();
    if (job.padded)
        job.pixels = std::move(job.pixels).Padded();
}

} // namespace

PixelJobs::~PixelJobs() {
    Finish();
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _added.notify_all();
    _workers.clear();
}

void PixelJobs::Add(Job job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (_workers.size() < kMostWorkers) {
        _workers.emplace_back([this] { Work(); });
        // Counted from the start, because `Next` begins by taking the new worker off the count.
        ++_awake;
    } else if (_jobs.size() - _next > _awake) {
        // Waking a worker costs this thread a call to the system; one that is awake takes the
        // next job itself.
        _added.notify_one();
    }
}

PixelJobs::Job* PixelJobs::Next() {
    std::unique_lock lock(_mutex);
    --_awake;
    _added.wait(lock, [this] { return _next < _jobs.size() || _ending; });
    ++_awake;
    // Jobs still queued are handed out even at the end. The pointer outlives the lock because the
    // deque keeps each job in place as others are added.
    return _next < _jobs.size() ? &_jobs[_next++] : nullptr;
}

void PixelJobs::Work() {
    while (Job* job = Next()) {
        Perform(*job);
        const std::scoped_lock lock(_mutex);
        if (++_finished == _jobs.size())
            _done.notify_one();
    }
}

std::vector<PixelJobs::Job> PixelJobs::Finish() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _finished == _jobs.size(); });
    _next = 0;
    _finished = 0;
    std::vector<Job> done(std::make_move_iterator(_jobs.begin()),
                          std::make_move_iterator(_jobs.end()));
    _jobs.clear();
    return done;
}

} // namespace vex
