/*
 * Keeps key-value pairs in a vector and searches it from the front, so a lookup slows with the
 * count and needs only == of the key. The const Find does the search, and the other lookups rest
 * on it. Adding may move the entries and removing shifts the later ones, so a pointer, reference
 * or iterator into the table must not be kept across either.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace scrap {

/// A small map that keeps insertion order: `for (const auto& [key, value] : table)`.
template <class Key, class Value>
class Table {
public:
    using Entry = std::pair<Key, Value>;

    Table() = default;
    // Keys are not compared here: after {{1, a}, {1, b}} Count gives 2 and Find(1) gives a.
    Table(std::initializer_list<Entry> initial) : entries(initial) {}

    /// The value for `key`, added at the end when missing.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    // The cast only takes back the const that as_const added to this non-const table.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    /// Throws for a missing key.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the table");
    }

    // Gives a copy, which later changes to the table don't touch.
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Throws for a key that is already there.
    void Add(const Key& key, Value value) {
        if (Contains(key)) throw std::invalid_argument("The key is already in the table");
        entries.emplace_back(key, std::move(value));
    }

    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { entries.clear(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const Table&) const = default;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace scrap
