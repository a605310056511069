#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace scrap {

using StoreValue = std::variant<int, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

/// What has to be written to bring the file up to date.
struct StoreChanges {
    bool eraseAllFirst = false;
    std::map<std::string, std::optional<StoreValue>> entries;  ///< No value: the key is deleted.

    bool IsEmpty() const { return !eraseAllFirst && entries.empty(); }
};

/// Keeps every other game out of a folder. The system drops the lock with the process, however that ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

/// The SQLite file behind the store. Every failure is an exception with one plain line.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);

    /// Reads every entry. A damaged file is moved aside and an empty one takes its place.
    StoreEntries Load();
    /// Writes the changes in one transaction.
    void Write(const StoreChanges& changes);
    const std::filesystem::path& DamagedFile() const { return damagedFile; }

private:
    StoreEntries OpenAndRead();
    void CloseAfterFailure();
    void MoveAside();

    FolderLock lock;
    std::filesystem::path path;
    std::filesystem::path damagedFile;
    /// The file did not exist before this start, so nothing in it is the player's.
    bool isNewFile = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace scrap
