/*
 * Serves all reads from a map in memory and records each change a second time in `uncommitted`,
 * the difference between that map and the disk. `Commit` hands this difference to the save file
 * and clears it only on success, so a failed write is repeated with whatever has changed since.
 * Without an open file the store works in memory alone.
 */
#include "engine/store/Store.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/store/SaveFile.h"

namespace scrap {
namespace {

struct StoreState {
    StoreEntries entries;
    StoreChanges uncommitted;
    std::optional<SaveFile> file;
    bool isFailing = false;
};

StoreState& State() { return RunLocal<StoreState>(); }

const StoreValue* Find(std::string_view key) {
    const auto entry = State().entries.find(key);
    return entry == State().entries.end() ? nullptr : &entry->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const StoreValue* value = Find(key);
    if (!value) return fallback;
    if (const T* wanted = std::get_if<T>(value)) return *wanted;
    Log::Warning(fmt::format("The stored value \"{}\" is of the wrong kind and is ignored", key));
    return fallback;
}

void Set(std::string_view key, const StoreValue& value) {
    // Setting an equal value causes no disk write. The kind counts too: the integer 1 and the text
    // "1" differ.
    if (const StoreValue* held = Find(key); held && *held == value) return;
    State().entries[std::string(key)] = value;
    State().uncommitted.entries[std::string(key)] = value;
}

}  // namespace

bool Store::HasKey(std::string_view key) { return Find(key) != nullptr; }

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int Store::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Store::SetInt(std::string_view key, int value) { Set(key, value); }

void Store::DeleteKey(std::string_view key) {
    const std::string name(key);
    // The entry stays in `uncommitted` without a value, which tells the save file to delete the
    // key. A key that was not held needs no deletion.
    if (State().entries.erase(name) > 0) State().uncommitted.entries[name].reset();
}

void Store::DeleteAll() {
    State().entries.clear();
    // Earlier pending changes are dropped, since the erasure covers them. Values set afterwards
    // are written after it, in the same transaction.
    State().uncommitted = {.eraseAllFirst = true};
}

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : State().entries) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> Store::Peek(std::string_view key) {
    const StoreValue* value = Find(key);
    if (!value) return std::nullopt;
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

void Store::Open(const std::filesystem::path& folder) {
    // Pending changes go to the previous file, and its folder lock is released before the new one
    // is taken.
    Close();
    StoreState& state = State();
    try {
        state.entries = state.file.emplace(folder).Load();
    } catch (...) {
        // Gives up the folder again. The assignment above never happened, so the old contents
        // remain in memory.
        state.file.reset();
        throw;
    }
    state.uncommitted = {};
}

std::filesystem::path Store::DamagedFile() {
    return State().file ? State().file->DamagedFile() : std::filesystem::path();
}

bool Store::Commit() {
    StoreState& state = State();
    if (state.uncommitted.IsEmpty()) return true;
    try {
        if (state.file) state.file->Write(state.uncommitted);
    } catch (const std::runtime_error& error) {
        // Only the first of several failures in a row is logged; a successful commit arms the
        // message again.
        if (!state.isFailing) Log::Error(fmt::format("{}; trying again", error.what()));
        state.isFailing = true;
        return false;
    }
    state.uncommitted = {};
    state.isFailing = false;
    return true;
}

bool Store::IsFailing() { return State().isFailing; }

void Store::Close() {
    Commit();
    State().file.reset();
}

}  // namespace scrap
