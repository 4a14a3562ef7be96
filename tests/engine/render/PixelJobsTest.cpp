/*
 * Runs small picture jobs on the worker threads of PixelJobs and checks what comes back. Add
 * queues a job, and Finish waits and hands over the pixels or the fault of each. Only the jobs run
 * off the test's thread, so what they write to is locked in the job and read once Finish or the
 * destructor has returned.
 */
#include "engine/render/PixelJobs.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace vex {
namespace {

/// A job whose pixels are `width` wide and one row high, made after `sleep` on a worker.
PixelJobs::Job Slow(std::size_t upload, int width, std::chrono::milliseconds sleep) {
    return {.upload = upload,
            .make =
                [width, sleep] {
                    std::this_thread::sleep_for(sleep);
                    return Pixels(width, 1, {1, 2, 3, 255});
                },
            .width = width,
            .height = 1};
}

TEST(PixelJobsTest, EachFrameWaitsForAllItsJobsAndHandsThemOverInOrder) {
    PixelJobs jobs;
    for (int frame = 0; frame < 3; ++frame) {
        // The last jobs finish first, and some wait for a worker.
        for (std::size_t upload = 0; upload < 7; ++upload)
            jobs.Add(Slow(upload, static_cast<int>(upload) + 1,
                          std::chrono::milliseconds(upload < 3 ? 20 : 1)));
        const std::vector<PixelJobs::Job> done = jobs.Finish();
        // Three slow jobs hold three of the four workers for 20 ms while the fourth can run the 1
        // ms ones, so results listed as they finish would put upload 3 before upload 0.
        ASSERT_EQ(done.size(), 7U);
        for (std::size_t upload = 0; upload < done.size(); ++upload) {
            EXPECT_EQ(done[upload].upload, upload);
            EXPECT_EQ(done[upload].pixels.width, static_cast<int>(upload) + 1);
            EXPECT_EQ(done[upload].pixels.data.size(), upload + 1);
            EXPECT_TRUE(done[upload].fault.empty());
        }
        // The threads of the first frame stay for the next ones.
        EXPECT_EQ(jobs.Workers(), 4U);
    }
    // The third Finish handed its jobs over, so none is left to come back a second time.
    EXPECT_TRUE(jobs.Finish().empty());
}

TEST(PixelJobsTest, JobsThatQueueUpWakeMoreWorkersAndALoneOneWakesAWorker) {
    PixelJobs jobs;
    // The workers start, and fall asleep.
    for (std::size_t upload = 0; upload < 4; ++upload)
        jobs.Add(Slow(upload, 1, std::chrono::milliseconds(0)));
    jobs.Finish();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The jobs borrow this mutex and the set by reference, and both go before `jobs` does, so
    // Finish has to return before the test ends.
    std::mutex mutex;
    std::set<std::thread::id> workers;
    const auto job = [&](std::size_t upload) {
        return PixelJobs::Job{.upload = upload,
                              .make =
                                  [&] {
                                      std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                      // Taken only after the sleep: under the lock the jobs would
                                      // wait for each other instead of sleeping side by side.
                                      const std::scoped_lock lock(mutex);
                                      workers.insert(std::this_thread::get_id());
                                      return Pixels(1, 1);
                                  },
                              .width = 1,
                              .height = 1};
    };
    for (std::size_t upload = 0; upload < 8; ++upload)
        jobs.Add(job(upload));
    EXPECT_EQ(jobs.Finish().size(), 8U);
    // No lock is needed here, as Finish has waited for the eight jobs. One worker alone would have
    // left a single id.
    EXPECT_GT(workers.size(), 1U);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    jobs.Add(job(0));
    EXPECT_EQ(jobs.Finish().size(), 1U);
}

TEST(PixelJobsTest, AFaultyJobLeavesEmptyPixelsOfItsSizeAndTheOthersGoOn) {
    PixelJobs jobs;
    // The exception is thrown on a worker and comes back as the text in `fault`; the width and
    // height given here are then the only source for the size of the pixels.
    jobs.Add({.upload = 0,
              .make = []() -> Pixels { throw DataError("broken picture"); },
              .width = 3,
              .height = 2});
    jobs.Add(Slow(1, 5, std::chrono::milliseconds(0)));
    const std::vector<PixelJobs::Job> done = jobs.Finish();
    ASSERT_EQ(done.size(), 2U);
    EXPECT_EQ(done[0].fault, "broken picture");
    EXPECT_EQ(done[0].pixels.width, 3);
    EXPECT_EQ(done[0].pixels.height, 2);
    EXPECT_TRUE(done[1].fault.empty());
    EXPECT_EQ(done[1].pixels.width, 5);
}

TEST(PixelJobsTest, GoesWithJobsStillUnderWay) {
    int made = 0;
    {
        // No Finish is called, so the closing brace destroys `jobs` with work still queued. `made`
        // stands outside the block because the jobs write to it until then.
        PixelJobs jobs;
        for (std::size_t upload = 0; upload < 6; ++upload)
            jobs.Add({.upload = upload,
                      .make =
                          [&made] {
                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                              // One static serves the six jobs, since they share the same lambda
                              // body.
                              static std::mutex counting;
                              const std::scoped_lock lock(counting);
                              ++made;
                              return Pixels(1, 1);
                          },
                      .width = 1,
                      .height = 1});
    }
    // Six means that the destructor ran the waiting jobs too and joined in their writes before it
    // returned.
    EXPECT_EQ(made, 6);
}

} // namespace
} // namespace vex
