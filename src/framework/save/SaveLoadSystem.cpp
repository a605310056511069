/*
 * Creates the lasting marker object once and moves unreadable texts out of the way.
 */
#include "framework/save/SaveLoadSystem.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace scrap {

void SaveLoadSystem::SetUp() {
    if (Instance) return;
    Object& marker = Object::Create("[SaveLoadSystem]");
    marker.KeepAcrossScenes();
    Instance = marker.AddComponent<SaveLoadSystem>();
}

void SaveLoadSystem::SetAside(const std::string& key, std::string_view reason) {
    Log::Warning(fmt::format("The record \"{}\" is unreadable and starts anew: {}", key, reason));
    // Copied before the key is deleted, so the text is kept throughout. A later unreadable text of
    // the same record replaces this copy.
    Store::SetString(key + unreadableSuffix, Store::GetString(key));
    Store::DeleteKey(key);
}

}  // namespace scrap
