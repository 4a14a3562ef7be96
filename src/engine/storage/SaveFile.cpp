/*
 * Keeps a map of keys and typed values in one SQLite table. Opening checks the file and notes
 * whether the table exists; reading then returns every row that is not null, and writing applies a
 * set of changed keys as one transaction. SQLite's result codes pass through `Check`, which lets
 * the good ones through and throws `Damaged` for bad content or `Fault` for other trouble, so the
 * callers need no error paths of their own.
 */
#include "engine/storage/SaveFile.h"

#include "engine/core/Flags.h"

#include <sqlite3.h>

namespace vex {
namespace {

/// Makes each write fail as on a disk that is "full", "read-only" or has an "io" error.
std::string failWrites;
VEX_FLAG("save.failWrites", failWrites);

/// A text in UTF-8, whatever the file's own encoding; the bytes of anything else.
std::string TextAt(sqlite3_stmt* row, int column) {
    const void* bytes = sqlite3_column_type(row, column) == SQLITE_TEXT
                            ? sqlite3_column_text(row, column)
                            : sqlite3_column_blob(row, column);
    // Asked for after the pointer, since `sqlite3_column_text` may convert the text to UTF-8 and
    // so change its length.
    const auto count = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
    return bytes ? std::string(static_cast<const char*>(bytes), count) : "";
}

/// Why a write failed, for the player.
std::string ReasonOf(int result) {
    // The low byte is the primary code: `SQLITE_READONLY_DBMOVED`, 1032, gives 8, which is
    // `SQLITE_READONLY`.
    switch (result & 0xff) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "the save file is read-only";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program holds the save file";
    case SQLITE_NOMEM:
        return "memory ran out";
    default:
        return "the disk could not be written";
    }
}

// The null destructor means that SQLite keeps no copy, so the text must live until the statement
// has been stepped.
int Bind(sqlite3_stmt* statement, int place, const std::string& text) {
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int place, std::int64_t number) {
    return sqlite3_bind_int64(statement, place, number);
}

int Bind(sqlite3_stmt* statement, int place, double number) {
    return sqlite3_bind_double(statement, place, number);
}

} // namespace

SaveFile::SaveFile(const std::string& path) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    // Owned before the check, because a failed open still gives a handle that must be closed.
    _database.reset(database);
    Check(opened);

    // Closing would fold the journal into a file that may have to be set aside untouched.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (Check(sqlite3_step(verdict.get())) != SQLITE_ROW || TextAt(verdict.get(), 0) != "ok")
        throw Damaged("it fails its integrity check");
    // Only its first row was read, so it still holds a read transaction, in which the journal mode
    // could not be changed to WAL.
    verdict.reset();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Making the table syncs the disk, so a new file waits for the first write, which the store
    // leaves to its writer.
    _hasTable = HasTable();
    // A write-protected file opens read-only and can still be read, so it is left as it is here.
    if (!sqlite3_db_readonly(database, "main"))
        Execute(_hasTable ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL"
                          : "PRAGMA synchronous=FULL");
}

int SaveFile::InjectedFault() {
    if (failWrites.empty())
        return SQLITE_OK;
    if (failWrites == "full")
        return SQLITE_FULL;
    return failWrites == "read-only" ? SQLITE_READONLY : SQLITE_IOERR_WRITE;
}

SaveFile::Values SaveFile::ReadAll() {
    Values values;
    if (!_hasTable)
        return values;
    const Statement rows = Prepare("SELECT key, value FROM store");
    for (sqlite3_stmt* row = rows.get(); Check(sqlite3_step(row)) == SQLITE_ROW;) {
        // The column has no declared type, so each row tells its own; a null counts as no key at
        // all.
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER)
            values[TextAt(row, 0)] = std::int64_t{sqlite3_column_int64(row, 1)};
        else if (type == SQLITE_FLOAT)
            values[TextAt(row, 0)] = sqlite3_column_double(row, 1);
        else if (type != SQLITE_NULL)
            values[TextAt(row, 0)] = TextAt(row, 1);
    }
    return values;
}

void SaveFile::Write(const Values& values, const Keys& changed, int injectedFault) {
    // Done ahead of the transaction, as SQLite cannot switch to WAL inside one.
    if (!_hasTable) {
        Execute("PRAGMA journal_mode=WAL;"
                "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
        _hasTable = true;
    }
    // Takes the write lock at once, so a file held elsewhere fails here, before any key is
    // written.
    Execute("BEGIN IMMEDIATE");
    try {
        WriteKeys(values, changed, injectedFault);
        Execute("COMMIT");
    } catch (...) {
        // Bypasses `Check`: SQLite may have rolled back already, and a second exception would hide
        // the first.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::WriteKeys(const Values& values, const Keys& changed, int injectedFault) {
    // Zero is `SQLITE_OK` and passes; another code throws inside the transaction, so it is rolled
    // back like a real fault.
    Check(injectedFault);
    const Statement put = Prepare("INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)");
    const Statement erase = Prepare("DELETE FROM store WHERE key = ?");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        // With `changed` {coins, hat} and `values` {coins: 5}, coins is put and hat is erased.
        sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
        Check(Bind(statement, 1, key));
        if (found != values.end())
            std::visit([&](const auto& value) { Check(Bind(statement, 2, value)); }, found->second);
        Check(sqlite3_step(statement));
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(statement);
    }
}

bool SaveFile::HasTable() {
    const Statement table =
        Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store'");
    return Check(sqlite3_step(table.get())) == SQLITE_ROW;
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

int SaveFile::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    sqlite3* database = _database.get();
    // An injected code never came from the connection, whose own message would then describe
    // something else.
    const char* message =
        sqlite3_errcode(database) == result ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    // Our statements are fixed, so a plain error means that the file holds some other schema.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR)
        throw Damaged(message);
    throw Fault(message, ReasonOf(result));
}

} // namespace vex
