/*
 * Checks a value looked up by a script against one written in the script, once or again and again
 * until a time is up. The words are used up in order: the look's name and its arguments, an
 * optional comparison, then all that is left as the wanted value. A comparison that fails is
 * thrown as an error quoting the actual value, and the waiting line tries again on such errors
 * until its seconds have passed.
 */
#include <algorithm>

#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

/// Enough for a float that was written with a few decimals.
constexpr double equalWithin = 1e-4;
constexpr double nearWithin = 0.5;

// Lists and objects match only at equal length and pair by pair in the order held, with the
// tolerance passed down to the numbers inside them.
bool Matches(const Json& actual, const Json& wanted, double tolerance) {
    const auto matches = [tolerance](const Json& a, const Json& b) { return Matches(a, b, tolerance); };
    // Two integers compare exactly, as large ones could lose digits in a double.
    if (actual.IsInteger() && wanted.IsInteger()) return actual == wanted;
    if (actual.IsNumber() && wanted.IsNumber()) return std::abs(actual.AsDouble() - wanted.AsDouble()) <= tolerance;
    if (actual.IsArray() && wanted.IsArray()) return std::ranges::equal(actual.AsArray(), wanted.AsArray(), matches);
    if (actual.IsObject() && wanted.IsObject()) {
        return std::ranges::equal(actual.AsObject(), wanted.AsObject(), [&](const auto& a, const auto& b) {
            return a.first == b.first && matches(a.second, b.second);
        });
    }
    // A text is compared with the wanted value as written out: the text "12" matches 12, but
    // "12.0" does not.
    if (actual.IsString() && !wanted.IsString()) return actual.AsString() == wanted.Dump();
    return actual == wanted;
}

/// A part of a text, an item of a list, or some members of an object.
bool Holds(const Json& actual, const Json& wanted) {
    // An item or member that is itself a text must match whole: the text "coins" contains "coin",
    // but a list holding "coins" does not.
    const auto fits = [](const Json& a, const Json& b) {
        return Matches(a, b, equalWithin) || (!a.IsString() && (a.IsArray() || b.IsObject()) && Holds(a, b));
    };
    if (actual.IsArray()) {
        return std::ranges::any_of(actual.AsArray(), [&](const Json& item) { return fits(item, wanted); });
    }
    if (wanted.IsObject()) {
        return std::ranges::all_of(wanted.AsObject(), [&](const auto& member) {
            const Json* held = actual.Find(member.first);
            return held && fits(*held, member.second);
        });
    }
    // Anything else is searched as text, so the number 125 contains 2.
    const auto textOf = [](const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); };
    return textOf(actual).find(textOf(wanted)) != std::string::npos;
}

/// A text that shows a number compares as that number.
double NumberOf(const Json& value) { return (value.IsString() ? ParseLoosely(value.AsString()) : value).AsDouble(); }

using Comparison = bool (*)(const Json& actual, const Json& wanted);

const std::map<std::string, Comparison> comparisons{
    {"==", [](const Json& a, const Json& b) { return Matches(a, b, equalWithin); }},
    {"!=", [](const Json& a, const Json& b) { return !Matches(a, b, equalWithin); }},
    {"<", [](const Json& a, const Json& b) { return NumberOf(a) < NumberOf(b); }},
    {"<=", [](const Json& a, const Json& b) { return NumberOf(a) <= NumberOf(b); }},
    {">", [](const Json& a, const Json& b) { return NumberOf(a) > NumberOf(b); }},
    {">=", [](const Json& a, const Json& b) { return NumberOf(a) >= NumberOf(b); }},
    {"near", [](const Json& a, const Json& b) { return Matches(a, b, nearWithin); }},
    {"contains", Holds},
    {"lacks", [](const Json& a, const Json& b) { return !Holds(a, b); }},
};

// Reads the next word from a copy and uses it up only if it names a comparison. In "expect LOOK 5"
// the 5 thus stays to be the value, compared with "==".
Comparison TakeComparison(ScriptWords& words) {
    const auto named = comparisons.find(ScriptWords(words).Word());
    if (named == comparisons.end()) return comparisons.at("==");
    words.Word();
    return named->second;
}

void Expect(Driver&, ScriptWords& words) {
    const Json actual = Look(ScriptLines::Named(words.Word()), words);
    const Comparison compare = TakeComparison(words);
    if (!compare(actual, ParseLoosely(words.Rest()))) throw DataError("it is " + actual.Dump());
}

void Await(Driver& driver, ScriptWords& words) {
    const float seconds = words.Float();
    // Kept as text, since each attempt uses up its own words.
    const std::string expectation = words.Rest();
    std::string failure;
    const auto holds = [&] {
        try {
            ScriptWords attempt(expectation);
            Expect(driver, attempt);
            return true;
        } catch (const std::runtime_error& error) {
            // An error from the look itself also counts as not holding yet; only the last failure
            // is told.
            failure = error.what();
            return false;
        }
    };
    if (!driver.PlayUntil(holds, seconds)) throw DataError("in the end " + failure);
}

const ScriptLines lines{
    {"expect LOOK [COMPARISON] VALUE", Expect},
    {"await SECONDS LOOK [COMPARISON] VALUE", Await},
};

}  // namespace
}  // namespace scrap
