/*
 * Turns authored calls into resolved targets and operation names when content is read, and carries
 * them out in their order on Invoke. An unknown target or action is thus refused at reading. The
 * argument stays as Json until the call, when it is read in the context of the target.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneReferences.h"

namespace scrap {

void SceneEvent::Read(const Json& json, ReadContext& context) {
    calls.clear();
    for (const Json& call : json.AsArray()) calls.push_back(ReadCall(call, context));
}

SceneEvent::Call SceneEvent::ReadCall(const Json& json, ReadContext& context) {
    const Json* on = json.Find("on");
    const std::string path = on ? on->AsString() : ".";
    const std::string& name = json.At("call").AsString();
    const Json* argument = json.Find("with");
    const std::size_t dot = name.find('.');
    // "PoweredDoor.Open" has its dot at 11 and leaves "Open". "SetActive" has none, and since npos
    // + 1 wraps to 0, the whole name is kept.
    Call call{{}, name.substr(dot + 1), argument ? *argument : Json()};

    if (name == "SetActive") {
        call.target = ResolveOne(path, Wanted<Object>(), context);
    } else if (dot != std::string::npos) {
        // "#Door" with "PoweredDoor.Open" becomes the reference "#Door:PoweredDoor", which asks
        // for exactly that component type.
        call.target = ResolveOne(path + ":" + name.substr(0, dot), Wanted<Component>(), context);
    }
    if (call.target && (name == "SetActive" || call.operation == "SetEnabled")) {
        json.At("with").AsBool();
    } else if (!call.target || !TypeRegistry::Find(name.substr(0, dot))->fields().HasAction(call.operation)) {
        throw DataError("\"" + name + "\" cannot be called");
    }
    return call;
}

Json SceneEvent::Write(WriteMode) const {
    Json json = Json::Array{};
    for (const Call& call : calls) {
        json.Append(Json::Members{{"on", WriteReference(call.target.Get())}, {"call", call.operation}});
    }
    return json;
}

void SceneEvent::Invoke() const {
    for (const Call& call : calls) {
        if (call.target) Errors::Guard(call.target, [&] { Perform(call); });
    }
}

void SceneEvent::Perform(const Call& call) {
    // SetActive is the one call that ReadCall resolves to an Object; other targets are components,
    // which the cast below relies on.
    if (const Ref<Object> object = call.target.As<Object>()) return object->SetActive(call.argument.AsBool());
    auto& component = static_cast<Component&>(*call.target);
    if (call.operation == "SetEnabled") return component.SetEnabled(call.argument.AsBool());

    // Paths within the argument start from the target's object, not from the one that holds the
    // event.
    SceneReferences context(component.GetObject());
    const FieldList& fields = TypeRegistry::Find(typeid(component))->fields();
    fields.CallAction(call.operation, RegisteredType::AddressOf(component), call.argument, context);
}

}  // namespace scrap
