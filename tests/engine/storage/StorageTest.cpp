/*
 * Exercises the profile store from end to end: values set in memory are flushed through a
 * background writer into an SQLite file and read back after reopening. The fixture opens a profile
 * in a temporary folder, records what the flush event reports, and can query the file over a
 * second connection, so a test can tell what the game sees from what has reached the disk. Faults
 * come from flags, a resource limit, a killed child process, named pipes and a held lock. Because
 * writes run behind Flush, a test has to wait for them, close or reopen before it judges the
 * result.
 */
#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "services/local/EventLog.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

namespace vex {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
protected:
    // Serves for reopening too: a second call reads the file afresh, so values that were set but
    // not flushed are gone afterwards.
    void Open() { Profile::Open(_folder.Path()); }

    /// What the file itself holds, read beside the store's own connection.
    std::optional<std::int64_t> OnDisk(const char* key) {
        // Before the first write there may be no table to query. Preparing then fails and leaves
        // the statement null, stepping it yields no row, and the caller gets nullopt, the same
        // answer as for a missing key.
        sqlite3* database = nullptr;
        sqlite3_open(_folder.PathOf("save.sqlite").c_str(), &database);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM store WHERE key = ?", -1, &row, nullptr);
        // SQLITE_STATIC makes no copy of the key, so the caller's text must stay alive until the
        // statement is finalized below.
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        std::optional<std::int64_t> value;
        if (sqlite3_step(row) == SQLITE_ROW)
            value = sqlite3_column_int64(row, 0);
        sqlite3_finalize(row);
        sqlite3_close(database);
        return value;
    }

    // Taken while the fixture is constructed, which happens on the thread that also runs the test
    // body.
    const std::thread::id _thread = std::this_thread::get_id();
    /// Each reason that `onFlushed` gave, with whether it came on the test's own thread.
    std::vector<std::pair<std::string, bool>> _told;
    // Declared after the vector it fills: members are destroyed in reverse order, so the callback
    // is unsubscribed before the vector is gone.
    const Subscription _watch = Store::onFlushed.Subscribe([this](auto& reason) {
        _told.emplace_back(reason, std::this_thread::get_id() == _thread);
    });
    TempFolder _folder;
};

TEST_F(StorageTest, KeepsWhatWasFlushedWithItsType) {
    // The explicit length of 10 counts eight single bytes, the NUL among them, and two for é.
    // Without it the string would end at the NUL. The quote and the dashes would break a statement
    // that pasted the text in instead of binding it.
    const std::string odd("7'); --\0é", 10);
    Open();
    Store::SetInt("gold", 7);
    Store::SetFloat("speed", 2);
    Store::SetString("digits", "7");
    Store::SetString(odd, odd);
    Store::SetInt("gone", 1);
    Store::Flush();
    // The key is already on disk from the first flush, so its removal has to be written as well,
    // not merely forgotten in memory.
    Store::DeleteKey("gone");
    Store::Flush();
    // Left unflushed on purpose: the reopened store must answer 7, not 8.
    Store::SetInt("gold", 8);

    Open();
    EXPECT_EQ(Store::GetInt("gold"), 7);
    EXPECT_EQ(Store::GetFloat("speed"), 2);
    // Text that looks like a number stays text, so asking for an integer gives the fallback of -1.
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_EQ(Store::GetString(odd), odd);
    EXPECT_FALSE(Store::HasKey("gone"));
}

TEST_F(StorageTest, SetsEachDamagedSaveAside) {
    Open();
    Store::SetString("bulk", std::string(50'000, 'x'));
    Store::Flush();
    Store::Close();
    // The 50,000 byte value makes the file much longer than the cut, so this copy keeps a valid
    // header but lacks later pages. The other sample, 200 question marks, has no SQLite header at
    // all.
    const std::string cutShort = Profile::ReadFile("save.sqlite")->substr(0, 20'000);

    int number = 0;
    for (const std::string& content : {cutShort, std::string(200, '?')}) {
        // Releases the file before it is overwritten. In the first round the store is closed
        // already, so a repeated Close has to be harmless.
        Store::Close();
        _folder.Write("save.sqlite", content);
        Open();
        // The second round expects the suffix 2: numbering goes on within the folder instead of
        // reusing the first name.
        const std::string aside = "save.sqlite.damaged-" + std::to_string(++number);
        ExpectErrors({aside});
        EXPECT_EQ(Store::SetAsidePath(), _folder.PathOf(aside));
        EXPECT_EQ(Profile::ReadFile(aside), content);
        EXPECT_FALSE(Store::HasKey("bulk"));
    }
}

TEST_F(StorageTest, ReadsASaveThatAnotherProgramWroteInUtf16) {
    sqlite3* database = nullptr;
    sqlite3_open(_folder.PathOf("save.sqlite").c_str(), &database);
    sqlite3_exec(database,
                 "PRAGMA encoding = 'UTF-16le'; CREATE TABLE store(key TEXT PRIMARY KEY, value);"
                 "INSERT INTO store VALUES('name', 'Zoë'), ('gold', 7)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);

    Open();
    EXPECT_EQ(Store::GetString("name"), "Zoë");
    EXPECT_EQ(Store::GetInt("gold"), 7);
    EXPECT_EQ(Store::SetAsidePath(), "");
    // Writing back shows that the foreign encoding is usable for updates too, not just for
    // reading.
    Store::SetString("name", "Ada");
    Store::Flush();
    Open();
    EXPECT_EQ(Store::GetString("name"), "Ada");
}

TEST_F(StorageTest, AFlushOnAFullDiskIsMadeUpForByTheNext) {
    Open();
    Store::SetString("bulk", std::string(500'000, 'x'));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone. The hard limit stays as it was, since an ordinary process could
    // not raise it again afterwards.
    const rlimit full{100'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Store::Flush();
    // The limit covers the whole process, the writer included, so it must stay in force until the
    // write of 500,000 bytes has run into the 100,000 byte ceiling.
    Store::WaitForWrites();
    setrlimit(RLIMIT_FSIZE, &usual);
    ExpectErrors({"could not be saved"});

    // Nothing was set since the failure, so this flush has only the failed values to write. The
    // third finds nothing left and must stay silent, which is why two reports are expected from
    // three flushes.
    Store::Flush();
    Store::WaitForWrites();
    Store::Flush();
    Store::WaitForWrites();
    using testing::Pair;
    EXPECT_THAT(_told,
                testing::ElementsAre(
                    Pair(testing::AnyOf("the disk is full", "the disk could not be written"), true),
                    Pair("", true)))
        << "and nothing told of a flush with nothing to write";
    Open();
    EXPECT_EQ(Store::GetString("bulk").size(), 500'000u);
}

TEST_F(StorageTest, AFlushLeavesASlowDiskToTheWriterAndKeepsTheOrder) {
    Open();
    Flags::Set("save.slowWrites", 0.5);
    Store::SetInt("gold", 7);
    Store::Flush();
    // The write is delayed by half a second, so a second connection still finds no row if Flush
    // returned at once.
    EXPECT_EQ(OnDisk("gold"), std::nullopt) << "the flush waited for the disk";
    RunFrames(2);
    EXPECT_TRUE(_told.empty()) << "a frame waited for the disk";

    // These two wait behind the first, and the later value wins.
    Store::SetInt("gold", 8);
    Store::Flush();
    Store::SetInt("gold", 9);
    Store::Flush();
    // Close has to drain the waiting writes, since the disk is read right after it.
    Store::Close();
    EXPECT_EQ(OnDisk("gold"), 9);
    // The number of reports is left open; there must be at least one, and every one must arrive on
    // the test's own thread.
    EXPECT_THAT(_told, testing::AllOf(testing::Not(testing::IsEmpty()),
                                      testing::Each(testing::Pair("", true))));
}

TEST_F(StorageTest, AFailedWriteIsToldOnTheGameThreadAndGoesWithTheNextFlush) {
    Open();
    Flags::Set("save.failWrites", "full");
    Flags::Set("save.slowWrites", 0.2);
    Store::SetInt("gold", 1);
    Store::SetInt("gems", 5);
    Store::Flush();
    // Set while the slowed write of 1 is still under way. When that write fails, its values return
    // to the pending ones: gems comes back as 5, but the older gold must not replace this 2.
    Store::SetInt("gold", 2);
    Store::WaitForWrites();
    ExpectErrors({"could not be saved"});
    EXPECT_THAT(_told, testing::ElementsAre(testing::Pair("the disk is full", true)));
    EXPECT_EQ(OnDisk("gems"), std::nullopt);

    Flags::Set("save.failWrites", "");
    Store::Flush();
    Store::WaitForWrites();
    EXPECT_THAT(_told, testing::ElementsAre(testing::Pair("the disk is full", true),
                                            testing::Pair("", true)));
    EXPECT_EQ(OnDisk("gems"), 5);
    EXPECT_EQ(OnDisk("gold"), 2) << "the game's newer value";
}

TEST_F(StorageTest, AFailedWriteGoesWithTheFlushWaitingBehindIt) {
    Open();
    Flags::Set("save.failWrites", "io");
    Flags::Set("save.slowWrites", 0.2);
    Store::SetInt("gold", 1);
    Store::Flush();
    // The flag changes while the first write is still delayed. The test relies on that write
    // keeping the fault it was flushed with, and on the second going through.
    Flags::Set("save.failWrites", "");
    Store::SetInt("gems", 5);
    Store::Flush();
    Store::WaitForWrites();
    ExpectErrors({"could not be saved"});
    EXPECT_EQ(OnDisk("gems"), 5);
    EXPECT_EQ(OnDisk("gold"), 1) << "the later flush reached the disk without the earlier";
}

// A child rewrites 40 keys with one shared number per flush until it is killed. Whatever moment
// the kill hits, the keys must agree afterwards; a mixture would mean that part of a flush was
// saved.
TEST_F(StorageTest, AKillLeavesTheSaveWhollyOldOrWhollyNew) {
    constexpr int keys = 40;
    for (int round = 0; round < 15; ++round) {
        const pid_t child = fork();
        // The loop has no exit, so the child cannot fall through into the rest of the test. It
        // ends by the signal.
        if (child == 0)
            for (Open();; Store::Flush())
                for (int key = 0, next = Store::GetInt("0") + 1; key < keys; ++key)
                    Store::SetInt(std::to_string(key), next);
        // The delay grows from 4 ms in round 0 to 13.8 ms in round 14, which spreads the kills
        // over opening, setting and flushing.
        usleep(4000 + 700 * round);
        kill(child, SIGKILL);
        // The child has to be gone before the parent opens the profile, because a profile that is
        // still held is refused.
        waitpid(child, nullptr, 0);
        Open();
        for (int key = 1; key < keys; ++key)
            ASSERT_EQ(Store::GetInt(std::to_string(key)), Store::GetInt("0"));
        // Lets go of the profile before the next fork, so that the new child can open it.
        Profile::Close();
    }
}

TEST_F(StorageTest, NeverWaitsOnAPipeInThePlaceOfAFile) {
    // Each case pairs a file name with the operation that touches it. Opening a named pipe
    // normally blocks until the other end is opened, which would freeze the game.
    const struct {
        const char* file;
        std::function<void()> use;
    } cases[] = {
        {"settings.json", [this] { Open(); }},
        {"remote-config.json",
         [] { EXPECT_EQ(Profile::ReadFile("remote-config.json"), std::nullopt); }},
        {"events.jsonl", [] { EventLog::Append("test", "tap", {}); }},
        {"vexmarch.log", [] { Log::OpenFile(Profile::PathOf("vexmarch.log")); }},
    };
    // Writing to a pipe without a reader would otherwise end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const auto& use : cases) {
        Open();
        const std::string pipe = _folder.PathOf(use.file);
        mkfifo(pipe.c_str(), 0600);
        const std::string log = LogOf([&] {
            // Runs on a thread of its own, so a blocked open shows up as a timeout here instead of
            // hanging the test.
            auto done = std::async(std::launch::async, use.use);
            if (done.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
                ADD_FAILURE() << "waits on " << use.file;
                // Opening the pipe for both reading and writing releases an open that waits at
                // either end. Otherwise get() below would never return.
                close(open(pipe.c_str(), O_RDWR | O_NONBLOCK));
            }
            done.get();
        });
        EXPECT_THAT(log, HasSubstr(pipe + " is not a regular file")) << use.file;
        // The next round begins with Open, which must not meet this round's pipe.
        std::filesystem::remove(pipe);
    }
}

TEST_F(StorageTest, RefusesAProfileThatIsHeld) {
    // A flock belongs to the open file description, so a second descriptor conflicts even within
    // one process and can stand in for another game.
    const int other = open(_folder.Path().c_str(), O_RDONLY);
    flock(other, LOCK_EX);
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::exception>(HasSubstr("another running game")));
    close(other);
    EXPECT_NO_THROW(Open());
}

TEST_F(StorageTest, ReadsSettingsAndNeverQuotesMalformedOnes) {
    _folder.Write("settings.json", R"({"storeHost": "shop.test", "serviceKeys": {"ads": "k"}})");
    Open();
    EXPECT_EQ(Settings::Current().storeHost, "shop.test");
    EXPECT_EQ(Settings::Current().ServiceKey("ads"), "k");

    // The first text breaks off inside a string and fails as JSON; the second parses but holds a
    // string where an object belongs. Both errors must name the file without repeating its
    // contents, as settings carry service keys.
    for (const char* text : {R"({"cheatCode": "hush)", R"({"serviceKeys": "hush"})"}) {
        _folder.Write("settings.json", text);
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<DataError>(AllOf(HasSubstr("settings.json"),
                                                                    Not(HasSubstr("hush")))));
    }
}

} // namespace
} // namespace vex
