/*
 * Wraps a single value in a one-field record to save and load it under its key's name.
 */
#include "framework/save/StoredValue.h"

#include "framework/save/SaveLoadSystem.h"

namespace scrap {

namespace {

template <class T>
struct ValueRecord {
    static void Describe(Fields<ValueRecord>& fields) { FIELDS(currentValue); }

    T currentValue{};
};

}  // namespace

template <class T>
void StoredValue<T>::SetValue(T value) {
    if (value == currentValue) return;
    currentValue = value;
    // Saved before the event, so listeners find the new value both in memory and in the store.
    Save();
    OnValueChanged(value);
}

template <class T>
void StoredValue<T>::Save() {
    SaveLoadSystem::Save(NameOf(key), ValueRecord<T>{currentValue});
}

template <class T>
void StoredValue<T>::Load() {
    // Starts from the current value, so a text that is unreadable or lacks the field leaves it
    // unchanged.
    ValueRecord<T> record{currentValue};
    SaveLoadSystem::LoadInto(NameOf(key), record);
    currentValue = record.currentValue;
}

// The member definitions are visible only in this source file, so another value type needs its own
// line here.
template class StoredValue<bool>;
template class StoredValue<int>;
template class StoredValue<float>;

}  // namespace scrap
