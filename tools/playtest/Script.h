#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/serial/Json.h"

namespace scrap {

class Driver;

/// What is left of a script line. Words are split at blanks; one in double quotes may hold blanks.
/// Asking for what is not there throws.
class ScriptWords {
public:
    explicit ScriptWords(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// What is left, as written.
    std::string_view Peek() const { return rest; }
    std::string Rest();
    std::string Word();
    double Number();
    float Float() { return static_cast<float>(Number()); }
    int Int() { return TruncateToInt(Number()); }
    Vector2 Point2();
    Vector3 Point3();

    template <NamedEnum E>
    E Enum() {
        const std::string word = Word();
        if (const auto value = ParseEnum<E>(word)) return *value;
        throw DataError("\"" + word + "\" is not a " + EnumInfoOf(E{}).name);
    }

private:
    void Skip(size_t count);

    std::string_view rest;
};

/// A kind of script line. It either acts, or looks: then its answer is printed, or tested by `expect` and `await`.
struct ScriptLine {
    /// The first word is the line's name: "stick X Y SECONDS".
    std::string_view usage;
    void (*act)(Driver&, ScriptWords&) = nullptr;
    Json (*look)(ScriptWords&) = nullptr;
    /// It changes how the game is launched, so the game quits for it and the next line starts it again.
    bool setsLaunch = false;
};

/// Makes lines known: `const ScriptLines lines{{"wait SECONDS", Wait}, {.usage = "store KEY", .look = Stored}};`
struct ScriptLines {
    ScriptLines(std::initializer_list<ScriptLine> lines);

    /// Throws for an unknown name.
    static const ScriptLine& Named(std::string_view name);
};

/// Takes the arguments of a looking line, and a selector such as ".items.0.count" after them, and gives its answer.
Json Look(const ScriptLine& line, ScriptWords& words);
/// The part of a value at a dotted path of member names, list indices, "x", "y", "z" or "size".
Json Select(Json value, std::string_view path);
/// The text as JSON if it is that, or else as a plain string.
Json ParseLoosely(const std::string& text);

}  // namespace scrap
