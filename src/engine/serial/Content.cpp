/*
 * Finds JSON files by name in a list of root folders, parses them on demand and caches the
 * results. Every lookup goes through `FindFile`, which asks the cache before the disk, so text
 * supplied by `Put` wins over a file. Failed lookups are cached too, and adding a root clears
 * them.
 */
#include "engine/serial/Content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/RunLocal.h"

namespace scrap::Content {
namespace {

namespace fs = std::filesystem;

struct Library {
    /// The latest first.
    std::vector<fs::path> roots;
    /// Holds no value for a name that was looked for in vain.
    std::map<std::string, std::optional<Json>> files;
};

Json ParseFile(const std::string& name, std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const DataError& error) {
        throw DataError(name + ".json: " + error.what());
    }
}

std::optional<Json> ReadFromDisk(const std::string& name) {
    for (const fs::path& root : RunLocal<Library>().roots) {
        const std::ifstream file(root / (name + ".json"));
        // Roots are tried from the latest to the earliest, and the first file that opens wins.
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return ParseFile(name, text.str());
    }
    return std::nullopt;
}

const Json* FindFile(const std::string& name) {
    auto& files = RunLocal<Library>().files;
    auto known = files.find(name);
    // A parse error leaves nothing in the cache, so the next request reads the file again. Map
    // entries do not move when others are added, so the returned pointer outlasts later lookups.
    if (known == files.end()) known = files.emplace(name, ReadFromDisk(name)).first;
    return known->second ? &*known->second : nullptr;
}

}  // namespace

void AddRoot(const std::string& folder) {
    Library& library = RunLocal<Library>();
    library.roots.emplace(library.roots.begin(), folder);
    // The new folder may hold files that were missed before.
    std::erase_if(library.files, [](const auto& file) { return !file.second; });
}

void Put(const std::string& name, std::string_view text) { RunLocal<Library>().files[name] = ParseFile(name, text); }

bool Exists(const std::string& name) { return FindFile(name) != nullptr; }

const Json& Load(const std::string& name) {
    const Json* file = FindFile(name);
    if (!file) throw DataError("there is no file " + name + ".json");
    return *file;
}

void LoadAll() {
    for (const std::string& name : List("")) Load(name);
}

const Json* FindEntry(const std::string& name) {
    // "weapons/bat" is first a file of that name, then the member "bat" of "weapons". Only the
    // last slash is tried as the split.
    if (const Json* file = FindFile(name)) return file;
    const std::size_t slash = name.rfind('/');
    const Json* collection = slash == std::string::npos ? nullptr : FindFile(name.substr(0, slash));
    return collection ? collection->Find(name.substr(slash + 1)) : nullptr;
}

std::vector<std::string> List(const std::string& folder) {
    const Library& library = RunLocal<Library>();
    std::set<std::string> names;
    for (const fs::path& root : library.roots) {
        std::error_code missingFolder;
        // With the error code, a root that lacks this folder gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.path().extension() != ".json") continue;
            // Below the root "content", "content/prefabs/player.json" becomes "prefabs/player".
            // The set merges names found in several roots and sorts them.
            names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    // Files from `Put` may exist in no folder. Cached misses are skipped.
    for (const auto& [name, file] : library.files) {
        if (file && name.starts_with(folder + "/")) names.insert(name);
    }
    return {names.begin(), names.end()};
}

}  // namespace scrap::Content
