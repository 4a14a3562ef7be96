#include "engine/render/PixelJobs.h"

#include "engine/core/Json.h"

namespace vex {
namespace {

/// Each of the first jobs of a frame starts a worker, so that none waits for the frame's end.
constexpr std::size_t kMostWorkers = 4;

void Perform(PixelJobs::Job& job) {
    try {
        job.pixels = job.make();
    } catch (const DataError& fault) {
        job.fault = fault.what();
        job.pixels = Pixels(job.width, job.height);
    }
    job.make = nullptr;
    if (job.padded)
        job.pixels = job.pixels.Padded();
}

} // namespace

PixelJobs::~PixelJobs() {
    Finish();
}

void PixelJobs::Add(Job job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (_workers.size() < kMostWorkers)
        _workers.emplace_back([this] { Work(); });
    _added.notify_one();
}

PixelJobs::Job* PixelJobs::Next() {
    std::unique_lock lock(_mutex);
    _added.wait(lock, [this] { return _next < _jobs.size() || _finishing; });
    return _next < _jobs.size() ? &_jobs[_next++] : nullptr;
}

void PixelJobs::Work() {
    while (Job* job = Next())
        Perform(*job);
}

std::deque<PixelJobs::Job> PixelJobs::Finish() {
    {
        const std::scoped_lock lock(_mutex);
        _finishing = true;
    }
    _added.notify_all();
    _workers.clear();
    const std::scoped_lock lock(_mutex);
    _finishing = false;
    _next = 0;
    return std::exchange(_jobs, {});
}

} // namespace vex
