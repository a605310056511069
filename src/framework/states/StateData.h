#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

namespace scrap {

using TypeList = std::vector<const std::type_info*>;

template <class... Types>
TypeList TypesOf() {
    return {&typeid(Types)...};
}

/// What a chosen state is handed: its collaborators and then its target, each under the type it was added as.
class StateData {
public:
    struct Entry {
        const std::type_info* type;
        Ref<Tracked> object;
    };

    StateData() = default;
    explicit StateData(std::vector<Entry> entries) : sendData(std::move(entries)) {}

    const std::vector<Entry>& SendData() const { return sendData; }

    template <class T>
    void AddSendData(const Ref<T>& addData) {
        sendData.push_back({&typeid(T), addData.Get()});
    }

    /// The first object that was added as exactly a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const Entry& entry : sendData) {
            if (*entry.type == typeid(T)) return entry.object.As<T>();
        }
        return nullptr;
    }

private:
    std::vector<Entry> sendData;
};

}  // namespace scrap
