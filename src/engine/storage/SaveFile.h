#pragma once

#include "engine/storage/Store.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace vex {

/// The SQLite file behind the store. Every operation throws when it fails.
class SaveFile {
public:
    using Values = std::map<std::string, Store::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// What went wrong, with why in plain words for the player: "the disk is full".
    struct Fault : std::runtime_error {
        Fault(const std::string& message, std::string why)
            : std::runtime_error(message), reason(std::move(why)) {}

        std::string reason;
    };

    /// The file's content is at fault, not the disk.
    struct Damaged : Fault {
        explicit Damaged(const std::string& message) : Fault(message, "the save file is damaged") {}
    };

    /// Opens the file and checks its integrity. A new one is made by its first write.
    explicit SaveFile(const std::string& path);

    /// The result code that the flag `save.failWrites` gives each write, 0 for none. Flags belong
    /// to the game's thread.
    static int InjectedFault();

    Values ReadAll();
    /// Writes the `changed` keys in one transaction, deleting those that `values` lacks. A nonzero
    /// `injectedFault` fails it as that result code would.
    void Write(const Values& values, const Keys& changed, int injectedFault = 0);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void WriteKeys(const Values& values, const Keys& changed, int injectedFault);
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int result);
    bool HasTable();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    bool _hasTable = false;
};

} // namespace vex
