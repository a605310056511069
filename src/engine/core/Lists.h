#pragma once

#include <algorithm>
#include <vector>

namespace scrap {

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

template <class T, class Item>
bool Contains(const std::vector<T>& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends `item` unless the list holds it; says whether it did.
template <class T, class Item>
bool AddUnique(std::vector<T>& list, const Item& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

/// Sorts ascending by `key(item)`; equal keys keep their order.
template <class T, class KeyOf>
void SortBy(std::vector<T>& list, KeyOf key) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

}  // namespace scrap
