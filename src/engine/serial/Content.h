#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Json.h"

/// The JSON files of the content folder. A name is a path below it without ".json": "prefabs/player".
namespace scrap::Content {

/// Adds a folder for this run; a file in a later one hides the same name in an earlier one.
void AddRoot(const std::string& folder);
/// Supplies a file from memory, as tests do. It hides any on disk.
void Put(const std::string& name, std::string_view text);

bool Exists(const std::string& name);
/// The parsed file, kept for the run. Throws `DataError` with the file's name.
const Json& Load(const std::string& name);
/// Reads every file of the folders, so that one that cannot be read is found before the game needs it. Throws
/// `DataError` for the first such file.
void LoadAll();
/// A whole file, or else the member "c" of the file "a/b" for the name "a/b/c"; null when neither exists.
const Json* FindEntry(const std::string& name);
/// The sorted names of all files in and below a folder such as "prefabs".
std::vector<std::string> List(const std::string& folder);

}  // namespace scrap::Content
