#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/serial/Codec.h"

namespace scrap {

class Object;

/// An authored list of calls that code invokes:
///     [{"on": "#Door", "call": "PoweredDoor.Open"}, {"on": "#Lamp", "call": "SetActive", "with": true}]
/// A call is "SetActive" of the object, "Type.SetEnabled", or one of the `ACTIONS` of a component.
class SceneEvent {
public:
    /// Calls whose target is gone are skipped.
    void Invoke() const;
    bool IsEmpty() const { return calls.empty(); }

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

private:
    struct Call {
        Ref<Tracked> target;
        std::string operation;
        Json argument;
    };

    static Call ReadCall(const Json& json, ReadContext& context);
    static void Perform(const Call& call);

    std::vector<Call> calls;
};

}  // namespace scrap
