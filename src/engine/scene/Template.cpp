/*
 * Expands an object description recursively into one without prefabs. Expand first has
 * ExpandPrefab produce the base object, from the prefab's file with its parameters filled in, and
 * then LayOver puts the description's own members, children and overrides on top. Children go
 * through Expand again, so prefabs can be used at any depth. Errors travel up as DataError until
 * AppendChildren reports them for a single child, or they reach the caller.
 */
#include "engine/scene/Template.h"

#include <cctype>

#include "engine/core/Errors.h"
#include "engine/serial/Codec.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

constexpr int maxNesting = 40;

/// The values of one prefab's parameters, and their substitution into its file.
class Parameters {
public:
    Parameters(const Json* declared, const Json* arguments) {
        if (declared) {
            for (const auto& [name, fallback] : declared->AsObject()) {
                const Json* given = arguments ? arguments->Find(name) : nullptr;
                // A given argument is taken as it is, while a default may use parameters declared
                // before it. One that names a later parameter throws, because that has no value
                // yet.
                Json value = given ? *given : Substitute(fallback);
                values[name] = std::move(value);
            }
        }
        if (!arguments) return;
        // Called for its check: an argument that the prefab does not declare throws.
        for (const auto& argument : arguments->AsObject()) Get(argument.first);
    }

    Json Substitute(const Json& json) const {
        // A string that is just "$name" becomes the value itself and keeps its type, be it a
        // number, list or object. Other strings stay text, with each "${name}" filled in.
        if (json.IsString()) return IsWholeParameter(json) ? Get(json.AsString().substr(1)) : FillIn(json.AsString());
        if (json.IsArray()) return SubstituteItems(json.AsArray());
        if (!json.IsObject()) return json;

        Json::Members members;
        members.reserve(json.AsObject().size());
        for (const auto& [name, member] : json.AsObject()) {
            if (name == "params") continue;
            Json value = Substitute(member);
            // A member that became null through its parameter is left out, so an optional
            // parameter can default to null. A null written in the file stays, since it has a
            // meaning in overrides.
            if (!value.IsNull() || member.IsNull()) members.emplace_back(FillIn(name), std::move(value));
        }
        return members;
    }

private:
    static bool IsWholeParameter(const Json& json) {
        if (!json.IsString()) return false;
        const std::string& text = json.AsString();
        // The letter after the dollar sign keeps texts such as "$5" and "${name}" from being taken
        // for a whole parameter.
        return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
    }

    const Json& Get(const std::string& name) const {
        const Json* value = values.Find(name);
        if (!value) throw DataError("there is no parameter \"" + name + "\"");
        return *value;
    }

    Json SubstituteItems(const Json::Array& items) const {
        Json::Array result;
        result.reserve(items.size());
        for (const Json& item : items) {
            if (IsWholeParameter(item) && item.AsString().ends_with("...")) {
                // Splices a list into the surrounding one. "$extras..." has 10 characters, of
                // which 6 from position 1 give "extras". A null list adds nothing.
                const Json& list = Get(item.AsString().substr(1, item.AsString().size() - 4));
                if (!list.IsNull()) result.insert(result.end(), list.AsArray().begin(), list.AsArray().end());
            } else if (Json value = Substitute(item); !value.IsNull() || item.IsNull()) {
                result.push_back(std::move(value));
            }
        }
        return result;
    }

    std::string FillIn(std::string text) const {
        for (std::size_t at = 0; (at = text.find("${", at)) != std::string::npos;) {
            const std::size_t close = text.find('}', at);
            if (close == std::string::npos) throw DataError("\"" + text + "\" lacks a closing brace");
            // In "a${size}b", `at` is 1 and `close` is 7, so the 4 characters from position 3 give
            // "size".
            const std::string value = NameFromKey(Get(text.substr(at + 2, close - at - 2)));
            text.replace(at, close + 1 - at, value);
            // Moves past the inserted value, so that a "${" within it is not expanded in turn.
            at += value.size();
        }
        return text;
    }

    Json values;
};

/// The child of this name, or with `deep` the first of that name anywhere below.
Json* FindChild(Json& object, std::string_view name, bool deep) {
    Json* children = object.Find("children");
    if (!children) return nullptr;
    // Direct children are all compared before any of them is searched, so a nearer name wins over
    // a deeper one in an earlier branch.
    for (Json& child : children->EditArray()) {
        const Json* childName = child.Find("name");
        if (childName && childName->AsString() == name) return &child;
    }
    if (!deep) return nullptr;
    for (Json& child : children->EditArray()) {
        if (Json* found = FindChild(child, name, true)) return found;
    }
    return nullptr;
}

Json* FindPath(Json& object, std::string_view path) {
    // The mark holds for its own step alone: "#Arm/Hand" looks for Arm at any depth, but for Hand
    // just among Arm's direct children.
    const bool deep = path.starts_with('#');
    const std::size_t slash = path.find('/');
    Json* child = FindChild(object, path.substr(0, slash).substr(deep ? 1 : 0), deep);
    return child && slash != std::string_view::npos ? FindPath(*child, path.substr(slash + 1)) : child;
}

Json Expand(const Json& description, const std::string& fileName, int nesting);

void AppendChildren(Json& object, const Json& children, const std::string& fileName, int nesting) {
    for (const Json& child : children.AsArray()) {
        try {
            // Expanded before "children" is touched, so a faulty child leaves no trace in the
            // object and its siblings still follow.
            Json expanded = Expand(child, fileName, nesting);
            object["children"].Append(std::move(expanded));
        } catch (const DataError& error) {
            Errors::Report(fileName + ": " + error.what());
        }
    }
}

void LayOver(Json& object, const Json& patch, const std::string& fileName, int nesting) {
    Json& source = object["source"];
    // The outermost file comes first: an instance of "prefabs/can" placed by "scenes/main" ends up
    // with "scenes/main < prefabs/can".
    source = source.IsNull() ? fileName : fileName + " < " + source.AsString();

    for (const auto& [key, value] : patch.AsObject()) {
        // Children are added after those of the prefab and not merged with them. Changes to
        // existing ones go through overrides.
        if (key == "children") {
            AppendChildren(object, value, fileName, nesting);
        } else if (key != "prefab" && key != "args" && key != "overrides") {
            object[key].Merge(value);
        }
    }

    // Handled after the members, so that a path can also reach children that this patch has just
    // added.
    const Json* overrides = patch.Find("overrides");
    if (!overrides) return;
    for (const auto& [path, change] : overrides->AsObject()) {
        Json* target = FindPath(object, path);
        if (!target) throw DataError("overrides: there is no object \"" + path + "\"");
        if (change.IsNull()) {
            *target = Json();
        } else {
            // A change is itself a patch, so it can add children or hold overrides whose paths
            // start at the target.
            LayOver(*target, change, fileName, nesting);
        }
    }
}

Json ExpandPrefab(const std::string& name, const Json* arguments, int nesting) {
    try {
        // Nesting grows by one with each prefab inside another, not with each child, so a cycle is
        // recognised by its depth: levels 0 to 40 pass and 41 throws.
        if (nesting > maxNesting) throw DataError("the prefab contains itself");
        const Json& file = Content::Load(name);
        // Parameters are filled in before the expansion, so they can also choose nested prefabs
        // and supply their args.
        Json object = Expand(Parameters(file.Find("params"), arguments).Substitute(file), name, nesting + 1);
        // A file without a name lends its last path part, so "prefabs/effects/puff" gives "puff".
        // A name in the using description still replaces it, because that is laid over afterwards.
        if (!object.Find("name")) object["name"] = name.substr(name.rfind('/') + 1);
        return object;
    } catch (const DataError& error) {
        RethrowIn(name, error);
    }
}

Json Expand(const Json& description, const std::string& fileName, int nesting) {
    const Json* prefab = description.Find("prefab");
    Json object = prefab ? ExpandPrefab(prefab->AsString(), description.Find("args"), nesting) : Json();
    LayOver(object, description, fileName, nesting);
    return object;
}

}  // namespace

Json ExpandTemplate(const Json& description, const std::string& fileName) { return Expand(description, fileName, 0); }

}  // namespace scrap
