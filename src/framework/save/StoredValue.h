#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace scrap {

// The name of each member is its store key.
NAMED_ENUM(StoredValueKey, SoundsSettings = 10, MusicSettings = 11, VibrationSettings = 12, QualitySettings = 13,
           AutoQualitySettings = 14, RewardTickets = 30, IsRangeWeaponUnlocked = 40);

class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual void Save() = 0;
};

class ILoadData {
public:
    virtual ~ILoadData() = default;
    virtual void Load() = 0;
};

class ISaveLoadData : public ISaveData, public ILoadData {};

/// One saved global value: a bool, an int or a float.
template <class T>
class StoredValue : public ISaveLoadData {
public:
    StoredValue() = default;
    StoredValue(T value, StoredValueKey storeKey) : currentValue(value), key(storeKey) {}

    StoredValueKey Key() const { return key; }
    T Value() const { return currentValue; }
    /// A different value is saved and then announced; an equal one does nothing.
    void SetValue(T value);

    void Save() override;
    /// Raises no event.
    void Load() override;

    Event<T> OnValueChanged;

private:
    T currentValue{};
    StoredValueKey key{};
};

}  // namespace scrap
