/*
 * Parses the bridge costs, a comma-separated text in the game configuration, into a list of
 * levels. The text is split into lines, lines that belong together are joined into records, and
 * each record becomes one level. A malformed number, an unknown resource or a repeated one stops
 * the parsing with a DataError.
 */
#include "world/bridges/BridgeUpgradeData.h"

#include <charconv>

#include "engine/core/Lists.h"
#include "engine/serial/TypeRegistry.h"
#include "framework/ads/OzrikApp.h"

namespace scrap {

namespace {

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one. ParseLevel can thus rely
// on a first field.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<std::string> JoinRecords(const std::vector<std::string>& lines) {
    std::vector<std::string> records;
    // Starts at 1, as the first line is not read as a record. A line that begins with a comma
    // continues the record above it, and is skipped if there is none.
    for (int i = 1; i < Count(lines); ++i) {
        if (lines[i].empty()) continue;
        if (!lines[i].starts_with(',')) {
            records.push_back(lines[i]);
        } else if (!records.empty()) {
            records.back() += lines[i];
        }
    }
    return records;
}

int ParseInteger(std::string field) {
    // The carriage return is here because splitting at '\n' leaves it at the end of lines that end
    // in "\r\n".
    constexpr const char* blanks = " \t\r";
    field.erase(0, field.find_first_not_of(blanks));
    field.erase(field.find_last_not_of(blanks) + 1);
    int value = 0;
    const char* end = field.data() + field.size();
    const auto result = std::from_chars(field.data(), end, value);
    // Rejects blank fields and trailing characters such as "5x", where from_chars alone would
    // accept the 5.
    if (result.ec != std::errc() || result.ptr != end) throw DataError("\"" + field + "\" is not an integer");
    return value;
}

ResourceType ParseResource(const std::string& field) {
    std::vector<ResourceType> types = ValuesOf<ResourceType>();
    std::ranges::sort(types);
    // The number before the dash is a position among the sorted values, not the value itself: with
    // values 10, 20 and 30, "1-x" means 20. The text after the dash is not checked. Adding a value
    // in the middle of the enum shifts the positions after it.
    const int index = ParseInteger(field.substr(0, field.find('-')));
    if (index < 0 || index >= Count(types)) throw DataError("there is no resource \"" + field + "\"");
    return types[index];
}

UpgradeLevel ParseLevel(const std::string& record) {
    const std::vector<std::string> fields = Split(record, ',');
    // Serves only the error message; the order of the records decides the level.
    const int number = ParseInteger(fields[0]);
    UpgradeLevel level;
    // Fields after the number come in pairs of resource and amount: "1,0-x,5,2-y,3" is read at i =
    // 1 and i = 3. A last field without a partner is ignored.
    for (int i = 1; i + 1 < Count(fields); i += 2) {
        const ResourceType type = ParseResource(fields[i]);
        if (level.resources.Contains(type)) {
            throw DataError("level " + std::to_string(number) + " lists " + NameOf(type) + " twice");
        }
        level.resources[type] = ParseInteger(fields[i + 1]);
    }
    return level;
}

}  // namespace

REGISTER_TYPE(BridgeUpgradeData);

void UpgradeLevel::Describe(Fields<UpgradeLevel>& fields) { FIELDS(resources); }

void BridgeUpgradeData::Describe(Fields<BridgeUpgradeData>& fields) { FIELDS(upgradeData); }

void BridgeUpgradeData::ParceCSV() {
    upgradeData.clear();
    for (const std::string& record : JoinRecords(Split(OzrikApp::GameConfig().BridgeUpgradeCostData, '\n'))) {
        upgradeData.push_back(ParseLevel(record));
    }
}

}  // namespace scrap
