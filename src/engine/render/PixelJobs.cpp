#include "engine/render/PixelJobs.h"

#include "engine/core/Json.h"

namespace vex {
namespace {

/// Fewer jobs than this to a worker are not worth a thread of their own.
constexpr std::size_t kJobsPerWorker = 8;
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
    const std::size_t wanted =
        std::min(kMostWorkers, (_jobs.size() + kJobsPerWorker - 1) / kJobsPerWorker);
    if (_workers.size() < wanted)
        _workers.emplace_back([this] { WorkOn(true); });
    _added.notify_one();
}

PixelJobs::Job* PixelJobs::Next(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait)
        _added.wait(lock, [this] { return _next < _jobs.size() || _finishing; });
    return _next < _jobs.size() ? &_jobs[_next++] : nullptr;
}

void PixelJobs::WorkOn(bool wait) {
    while (Job* job = Next(wait))
        Perform(*job);
}

std::deque<PixelJobs::Job> PixelJobs::Finish() {
    {
        const std::scoped_lock lock(_mutex);
        _finishing = true;
    }
    _added.notify_all();
    WorkOn(false);
    _workers.clear();
    const std::scoped_lock lock(_mutex);
    _finishing = false;
    _next = 0;
    return std::exchange(_jobs, {});
}

} // namespace vex
