#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace scrap {

/// Reads a line of a model or a sprite's name word by word. What is expected and missing throws.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) { SkipSpaces(); }

    bool AtEnd() const { return rest.empty(); }
    std::string_view Peek() const { return rest.substr(0, rest.find(' ')); }
    std::string Word();
    void ExpectEnd() const;

    std::optional<float> OptionalNumber();
    float Number();
    /// A whole number from `least` up to a sane limit.
    int Count(int least = 1);
    Vector2 Pair();
    Vector3 Triple();
    /// All the pairs or triples that follow, of which there must be `least`.
    std::vector<Vector2> Pairs(size_t least);
    std::vector<Vector3> Triples(size_t least);

private:
    std::optional<float> PeekNumber() const;
    void SkipSpaces();

    std::string_view rest;
};

}  // namespace scrap
