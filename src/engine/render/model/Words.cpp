/*
 * Cuts a line into words at spaces and reads numbers from them. `rest` begins with a word or is
 * empty, which AtEnd and Peek rely on, so whatever takes a word must skip the spaces behind it. It
 * is a view, so the line's text has to outlive the reader.
 */
#include "engine/render/model/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/serial/Json.h"

namespace scrap {

std::string Words::Word() {
    if (AtEnd()) throw DataError("the line ends too soon");
    std::string word(Peek());
    rest.remove_prefix(word.size());
    SkipSpaces();
    return word;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw DataError(fmt::format("unexpected '{}'", Peek()));
}

// Leaves a word that isn't a number in place for the next reader.
std::optional<float> Words::OptionalNumber() {
    const std::optional<float> number = PeekNumber();
    if (number) Word();
    return number;
}

float Words::Number() {
    if (const auto number = OptionalNumber()) return *number;
    throw DataError(fmt::format("expected a number, not '{}'", Peek()));
}

int Words::Count(int least) {
    constexpr int most = 1000;
    const float number = Number();
    if (number < least || number > most) {
        throw DataError(fmt::format("expected a count from {} to {}, not {}", least, most, number));
    }
    return int(number);
}

Vector2 Words::Pair() {
    const float x = Number();
    return {x, Number()};
}

Vector3 Words::Triple() {
    const Vector2 xy = Pair();
    return {xy, Number()};
}

std::vector<Vector2> Words::Pairs(size_t least) {
    std::vector<Vector2> pairs;
    while (pairs.size() < least || PeekNumber()) pairs.push_back(Pair());
    return pairs;
}

std::vector<Vector3> Words::Triples(size_t least) {
    std::vector<Vector3> triples;
    while (triples.size() < least || PeekNumber()) triples.push_back(Triple());
    return triples;
}

// The number has to fill the whole word, so "2x" is none. from_chars also accepts "inf" and "nan",
// which the last test turns away.
std::optional<float> Words::PeekNumber() const {
    const std::string_view word = Peek();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return {};
    return number;
}

void Words::SkipSpaces() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
}

}  // namespace scrap
