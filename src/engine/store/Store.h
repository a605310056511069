#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrap {

/// The device's key-value store of texts and integers. Reads and writes are immediate in memory; once a folder is
/// opened, each frame's writes reach the disk as one transaction.
class Store {
public:
    static bool HasKey(std::string_view key);
    /// An absent key, or one that holds the other kind of value, gives the fallback.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static std::vector<std::string> Keys();
    /// The value of either kind as text, for inspection.
    static std::optional<std::string> Peek(std::string_view key);

    /// Takes the folder for this run and replaces the contents by those of its save.db. Throws when the folder
    /// cannot be written or another game is using it.
    static void Open(const std::filesystem::path& folder);
    /// Where `Open` put a save.db that it found damaged; empty when it found none.
    static std::filesystem::path DamagedFile();
    /// Writes all changes since the last commit, or none of them: then it reports why and keeps them for the next.
    static bool Commit();
    /// From a failed commit until one succeeds.
    static bool IsFailing();
    /// Commits and releases the folder.
    static void Close();
};

}  // namespace scrap
