#pragma once

#include "engine/storage/SaveFile.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vex {

/// Writes the save on a thread of its own, in the order handed over, so that the game never waits
/// for the disk. The file is the writer's alone; destroying the writer waits until it has finished
/// every write handed over and closed the file, which may fold the journal into it.
class SaveWriter {
public:
    /// The changed keys: `values` holds those that still have one, and the rest are deleted.
    struct Batch {
        SaveFile::Values values;
        SaveFile::Keys keys;
        int injectedFault = 0;
        double delaySeconds = 0;
    };

    /// How a write went: `reason` is empty when it succeeded.
    struct Outcome {
        std::string error;
        std::string reason;
    };

    explicit SaveWriter(SaveFile file);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Returns at once. A batch still waiting behind a slow write takes this one in, the later
    /// value of a key winning, when the developer flags ask the same of both.
    void HandOver(Batch batch);
    /// Whether a failed write's changes wait for the next batch, which takes them in.
    bool HoldsFailedChanges();
    /// The writes finished since the last call, in their order.
    std::vector<Outcome> TakeOutcomes();
    void WaitUntilIdle();

private:
    void Run();

    std::optional<SaveFile> _file;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Batch> _waiting;
    std::optional<Batch> _failed;
    std::vector<Outcome> _outcomes;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace vex
