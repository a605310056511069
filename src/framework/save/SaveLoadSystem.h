#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/serial/Record.h"
#include "engine/store/Store.h"

namespace scrap {

/// The one gateway between records and the store. A record is a described structure whose initial
/// values are the game's starting values.
class SaveLoadSystem : public Component {
public:
    /// What follows a key under which an unreadable text is kept.
    static constexpr const char* unreadableSuffix = "_Unreadable";

    template <class T>
    static void Save(const std::string& key, const T& record, bool indented = false) {
        SetUp();
        SaveObject(key, record, indented);
    }

    template <class T>
    static void SaveObject(const std::string& key, const T& record, bool indented = false) {
        Store::SetString(key, Record::Write(record, indented));
    }

    /// A new record, overwritten with whatever is stored.
    template <class T>
    static T Load(const std::string& key) {
        T record{};
        LoadInto(key, record);
        return record;
    }

    /// Overwrites the fields that the stored text holds. An unreadable text is set aside and changes nothing.
    template <class T>
    static void LoadInto(const std::string& key, T& record) {
        SetUp();
        try {
            Record::Overwrite(Store::GetString(key), record);
        } catch (const DataError& error) {
            SetAside(key, error.what());
        }
    }

    /// Logs that a record makes no sense and moves its text to another key, so that the next save does not lose it.
    static void SetAside(const std::string& key, std::string_view reason);

private:
    static void SetUp();

    static inline Ref<SaveLoadSystem> Instance;
};

}  // namespace scrap
