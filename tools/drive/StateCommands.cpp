// The commands that tell a program what no screen shows.

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "drive/SavedValue.h"
#include "engine/storage/Store.h"
#include "game/state/MainModel.h"
#include "game/state/remote/RemoteKeys.h"

#include <fstream>

namespace vex {
namespace {

// Reads through SavedValue::Get, so the values are spelled as the preset command takes them,
// except that lists and records stay JSON text.
Json WholeStore() {
    Json values = Json::Object();
    for (const std::string& key : Store::Keys())
        values.Set(key, SavedValue::Get(key));
    return values;
}

void Balances(Call& call) {
    call.answer.Set("balances", Json::Object({{"gold", MainModel::totalGold},
                                              {"diamonds", MainModel::totalDiamond},
                                              {"keys", MainModel::keyCount},
                                              {"boss attempts", MainModel::attemptBossTurnLeft}}));
}

void ListRemoteKeys(Call& call) {
    std::vector<Json>& names = call.answer.Set("keys", Json::Array()).Items();
    for (const RemoteKey& key : RemoteKeys())
        names.emplace_back(key.name);
}

// Lives outside the command because the recording goes on after RecordFlushes has returned; a
// local subscription would end with it.
Subscription writesTold;

void RecordFlushes(Call& call) {
    // Copied here and again into the callback, which outlives the call and its arguments.
    const std::string path = call.arguments[0];
    // The file is opened, appended to and closed for each line, so what was recorded survives a
    // sudden end of the process.
    const auto record = [path](const Json& line) {
        std::ofstream(path, std::ios::app) << line.Dump() << std::endl;
    };
    // Opening without append empties the file of an earlier recording, so this must come before
    // the first record.
    if (!std::ofstream(path))
        Fail("cannot write {}", path);
    // Every write that is told from here on is then of a flush recorded here.
    Store::WaitForWrites();
    // The first line is the store as it stood when the recording began, to compare the first flush
    // with.
    record(WholeStore());
    Store::WatchFlushes([record] { record(WholeStore()); });
    // A flush adds the whole store as an object, and a write that succeeded adds the text
    // "written". After a failed write that text is absent, so the two can be told apart.
    writesTold = Store::onFlushed.Subscribe([record](auto& reason) {
        if (reason.empty())
            record("written");
    });
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"store", [](Call& call) { call.answer.Set("store", WholeStore()); }},
    {"balances", Balances},
    {"remote-keys", ListRemoteKeys},
    {"record-flushes FILE", RecordFlushes},
});

} // namespace
} // namespace vex
