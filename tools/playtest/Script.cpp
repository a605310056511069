/*
 * Runs a script of text lines against the driver. RunScript cuts the text into lines and gives
 * RunLine a ScriptWords for each; RunLine finds the line's kind by its first word and passes what
 * is left to its act or look function. Those functions take words off the front, so the order of
 * their reads is the order of the arguments. Failures are thrown as exceptions and end at
 * RunScript, which reports them and goes on with the next line.
 */
#include "playtest/Script.h"

#include <charconv>
#include <map>
#include <sstream>

#include "engine/core/Errors.h"
#include "playtest/Driver.h"

namespace scrap {
namespace {

// The carriage return is in here so that a script with CRLF line ends reads the same, since
// getline leaves it on the line.
constexpr std::string_view blanks = " \t\r";

// The map is built at the first call, so ScriptLines objects in other files can register during
// static initialization in whatever order they run. Keys are views into the usage texts, which
// therefore have to live as long as the program.
std::map<std::string_view, ScriptLine>& KnownLines() {
    static std::map<std::string_view, ScriptLine> lines;
    return lines;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up: "12" gives 12, but "12a" gives nothing.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

Json SelectOne(const Json& value, const std::string& name) {
    if (const Json* member = value.Find(name)) return *member;
    if (value.IsArray()) {
        const Json::Array& items = value.AsArray();
        if (name == "size") return static_cast<int>(items.size());
        // "y" gives 1 and "w" gives 3. A name that is neither an axis nor a number leaves npos,
        // which no list size exceeds, so it ends at the throw below.
        const size_t axis = name.size() == 1 ? std::string_view("xyzw").find(name) : std::string_view::npos;
        const size_t index = ParseNumber<size_t>(name).value_or(axis);
        if (index < items.size()) return items[index];
    }
    throw DataError(fmt::format("there is no \"{}\" in {}", name, value.Dump()));
}

void RunLine(Driver& driver, ScriptWords words) {
    const ScriptLine& line = ScriptLines::Named(words.Word());
    line.setsLaunch ? driver.Quit() : driver.Start();
    if (line.look) {
        const Json answer = Look(line, words);
        fmt::print("{}\n", answer.IsString() ? answer.AsString() : answer.Dump());
    } else {
        line.act(driver, words);
    }
    if (!words.IsEmpty()) throw DataError(fmt::format("too many words for: {}", line.usage));
}

}  // namespace

// For a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing is
// left and IsEmpty holds.
ScriptWords::ScriptWords(std::string_view line) : rest(line.substr(0, line.find_last_not_of(blanks) + 1)) { Skip(0); }

void ScriptWords::Skip(size_t count) {
    rest.remove_prefix(std::min(rest.find_first_not_of(blanks, count), rest.size()));
}

std::string ScriptWords::Rest() {
    if (IsEmpty()) throw DataError("a value is missing");
    return std::string(std::exchange(rest, {}));
}

std::string ScriptWords::Word() {
    if (IsEmpty()) throw DataError("a word is missing");
    const bool isQuoted = rest.front() == '"';
    // With "a b" in quotes and then 5, the closing quote is at 4: the word is the 3 characters
    // from 1, and Skip(5) leaves 5.
    const size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find_first_of(blanks), rest.size());
    if (end == rest.npos) throw DataError("a quote is not closed");
    const std::string word(isQuoted ? rest.substr(1, end - 1) : rest.substr(0, end));
    Skip(end + 1);
    return word;
}

double ScriptWords::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    // from_chars also accepts "inf" and "nan", hence the second test.
    if (!number || !std::isfinite(*number)) throw DataError(fmt::format("\"{}\" is not a number", word));
    return *number;
}

// Braces evaluate from left to right, so X is read before Y; the arguments of a plain call would
// have no such order.
Vector2 ScriptWords::Point2() { return {Float(), Float()}; }

Vector3 ScriptWords::Point3() { return {Float(), Float(), Float()}; }

ScriptLines::ScriptLines(std::initializer_list<ScriptLine> lines) {
    // emplace keeps the first line of a name and ignores later ones.
    for (const ScriptLine& line : lines) KnownLines().emplace(line.usage.substr(0, line.usage.find(' ')), line);
}

const ScriptLine& ScriptLines::Named(std::string_view name) {
    if (const auto line = KnownLines().find(name); line != KnownLines().end()) return line->second;
    std::string usages;
    for (const auto& known : KnownLines()) usages += fmt::format("\n  {}", known.second.usage);
    throw DataError(fmt::format("there is no line \"{}\"; there are:{}", name, usages));
}

Json Look(const ScriptLine& line, ScriptWords& words) {
    if (!line.look) throw DataError(fmt::format("\"{}\" gives no value", line.usage));
    const Json answer = line.look(words);
    return words.Peek().starts_with('.') ? Select(answer, words.Word().substr(1)) : answer;
}

Json Select(Json value, std::string_view path) {
    std::istringstream names{std::string(path)};
    for (std::string name; std::getline(names, name, '.');) value = SelectOne(value, name);
    return value;
}

Json ParseLoosely(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const DataError&) {
        return text;
    }
}

void Driver::RunScript(std::string_view script, std::string_view source) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const ScriptWords words(line);
        if (words.IsEmpty() || words.Peek().starts_with('#')) continue;
        try {
            // RunLine gets a copy, so Peek in the handler still shows the whole line.
            RunLine(*this, words);
        } catch (const std::exception& error) {
            Errors::Report(fmt::format("{}:{}: {}: {}", source, number, words.Peek(), error.what()));
        }
    }
}

}  // namespace scrap
