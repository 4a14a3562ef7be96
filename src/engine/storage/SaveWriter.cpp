#include "engine/storage/SaveWriter.h"

#include "engine/core/Flags.h"

namespace vex {
namespace {

/// Makes each write wait this many seconds first, as on a disk that another program keeps busy.
double slowWrites = 0;
VEX_FLAG("save.slowWrites", slowWrites);

void TakeIn(SaveWriter::Batch& into, SaveWriter::Batch&& later) {
    for (const std::string& key : later.keys)
        into.values.erase(key);
    into.values.merge(later.values);
    into.keys.merge(later.keys);
    into.delaySeconds = std::max(into.delaySeconds, later.delaySeconds);
}

/// A failed write's changes under a later batch, which keeps its own flags.
SaveWriter::Batch Carrying(SaveWriter::Batch failed, SaveWriter::Batch&& later) {
    const int injectedFault = later.injectedFault;
    const double delaySeconds = later.delaySeconds;
    TakeIn(failed, std::move(later));
    failed.injectedFault = injectedFault;
    failed.delaySeconds = delaySeconds;
    return failed;
}

} // namespace

SaveWriter::SaveWriter(SaveFile file) : _file(std::move(file)), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::HandOver(Batch batch) {
    // The flags belong to the game's thread, so they are read here rather than by the writer.
    batch.injectedFault = SaveFile::InjectedFault();
    batch.delaySeconds = slowWrites;
    {
        const std::lock_guard lock(_mutex);
        if (_failed)
            batch = Carrying(*std::exchange(_failed, std::nullopt), std::move(batch));
        if (!_waiting.empty() && _waiting.back().injectedFault == batch.injectedFault)
            TakeIn(_waiting.back(), std::move(batch));
        else
            _waiting.push_back(std::move(batch));
    }
    _changed.notify_all();
}

bool SaveWriter::HoldsFailedChanges() {
    const std::lock_guard lock(_mutex);
    return _failed.has_value();
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_outcomes, {});
}

void SaveWriter::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_waiting.empty()) {
            _file.reset();
            return;
        }
        Batch batch = std::move(_waiting.front());
        _waiting.pop_front();
        _writing = true;
        lock.unlock();

        std::this_thread::sleep_for(std::chrono::duration<double>(batch.delaySeconds));
        Outcome outcome;
        try {
            _file->Write(batch.values, batch.keys, batch.injectedFault);
        } catch (const SaveFile::Fault& fault) {
            outcome.error = fault.what();
            outcome.reason = fault.reason;
        }

        lock.lock();
        // The next write takes this one's changes in, so that the disk never holds a flush
        // without those before it.
        if (!outcome.reason.empty() && !_waiting.empty())
            _waiting.front() = Carrying(std::move(batch), std::move(_waiting.front()));
        else if (!outcome.reason.empty())
            _failed = std::move(batch);
        _outcomes.push_back(std::move(outcome));
        _writing = false;
        _changed.notify_all();
    }
}

} // namespace vex
