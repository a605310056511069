#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace scrap {
namespace {

namespace fs = std::filesystem;

/// The log is folded back into the file once it holds this many pages, and cut back to this size on disk, so that
/// it never takes much room beside the save.
constexpr int logPages = 256;
constexpr int logBytes = logPages * 4096;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The plain error is what a file with some other table layout gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

/// SQLite calls a full disk a "disk I/O error" where it fails to make the index beside the log.
std::string Explain(sqlite3* database, int code) {
    const int cause = sqlite3_system_errno(database);
    if ((code & 0xff) == SQLITE_FULL || cause == ENOSPC || cause == EDQUOT) return "the disk is full";
    return sqlite3_errmsg(database);
}

int Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code, Explain(database, code));
    }
    return code;
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, int value) { Check(database, sqlite3_bind_int(statement, index, value)); }

    void Bind(int index, const std::string& text) {
        Check(database, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    bool NextRow() { return Check(database, sqlite3_step(statement)) == SQLITE_ROW; }

    void Run() {
        NextRow();
        sqlite3_reset(statement);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
    }

    StoreValue Value(int column) const {
        if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return Text(column);
        using Limits = std::numeric_limits<int>;
        const sqlite3_int64 number = sqlite3_column_int64(statement, column);
        return static_cast<int>(std::clamp<sqlite3_int64>(number, Limits::min(), Limits::max()));
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
}

StoreEntries ReadEntries(sqlite3* database) {
    StoreEntries entries;
    Statement rows(database, "SELECT key, value FROM store");
    while (rows.NextRow()) entries.emplace(rows.Text(0), rows.Value(1));
    return entries;
}

void WriteEntries(sqlite3* database, const StoreChanges& changes) {
    if (changes.eraseAllFirst) Execute(database, "DELETE FROM store");
    Statement put(database, "INSERT OR REPLACE INTO store(key, value) VALUES(?1, ?2)");
    Statement erase(database, "DELETE FROM store WHERE key = ?1");
    for (const auto& [key, value] : changes.entries) {
        Statement& statement = value ? put : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        statement.Run();
    }
}

/// Closing normally folds the log into the file, which must not happen to a file that may be damaged.
void LeaveUntouchedOnClose(sqlite3* database, bool untouched) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, untouched ? 1 : 0, nullptr);
}

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code creation;
    fs::create_directories(folder, creation);
    descriptor = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const std::string reason = creation ? creation.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot write to the save folder {}: {}", folder.string(), reason));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("another game is using the save folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() { close(descriptor); }

SaveFile::SaveFile(const fs::path& folder) : lock(folder), path(folder / "save.db"), database(nullptr, sqlite3_close) {}

StoreEntries SaveFile::Load() {
    try {
        return OpenAndRead();
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage() || !damagedFile.empty()) {
            CloseAfterFailure();
            // A save that can be written in a folder that cannot leaves SQLite no room for its log.
            const fs::path folder = path.parent_path();
            if ((error.code & 0xff) == SQLITE_READONLY && access(folder.c_str(), W_OK) != 0) {
                throw std::runtime_error(
                    fmt::format("cannot write to the save folder {}: {}", folder.string(), std::strerror(errno)));
            }
            throw std::runtime_error(fmt::format("cannot use {}: {}", path.string(), error.what()));
        }
    }
    MoveAside();
    return Load();
}

StoreEntries SaveFile::OpenAndRead() {
    // SQLite takes an empty file for a new save, but nothing that saved ever left one.
    std::error_code absent;
    if (fs::file_size(path, absent) == 0 && !absent) throw DatabaseError(SQLITE_NOTADB, "the file is empty");
    isNewFile = absent == std::errc::no_such_file_or_directory;

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    Check(opened, result);
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError(SQLITE_READONLY, "the file is read-only");

    LeaveUntouchedOnClose(opened, true);
    CheckIntegrity(opened);
    Execute(opened, "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
    StoreEntries entries = ReadEntries(opened);
    Execute(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(opened,
            fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}", logPages, logBytes).c_str());
    LeaveUntouchedOnClose(opened, false);
    return entries;
}

/// What the log holds stays for the next start; the index beside it is rebuilt from the log then. A file begun by this
/// start goes, or the next start would take what is left of it for a damaged save.
void SaveFile::CloseAfterFailure() {
    database.reset();
    std::error_code ignored;
    fs::remove(WithSuffix(path, "-shm"), ignored);
    if (isNewFile) {
        for (const char* suffix : {"", "-journal", "-wal"}) fs::remove(WithSuffix(path, suffix), ignored);
    } else if (fs::file_size(WithSuffix(path, "-wal"), ignored) == 0) {
        fs::remove(WithSuffix(path, "-wal"), ignored);
    }
}

void SaveFile::MoveAside() {
    database.reset();
    for (int number = 1; damagedFile.empty() || fs::exists(damagedFile); ++number) {
        damagedFile = path.parent_path() / fmt::format("save.damaged-{}.db", number);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(damagedFile, suffix));
    }
}

void SaveFile::Write(const StoreChanges& changes) {
    // A full disk may have room again once the log is folded back and cut short.
    for (int attempt = 1;; ++attempt) {
        try {
            Execute(database.get(), "BEGIN IMMEDIATE");
            WriteEntries(database.get(), changes);
            Execute(database.get(), "COMMIT");
            return;
        } catch (const DatabaseError& error) {
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            if (attempt == 2)
                throw std::runtime_error(fmt::format("cannot save to {}: {}", path.string(), error.what()));
        }
    }
}

}  // namespace scrap
