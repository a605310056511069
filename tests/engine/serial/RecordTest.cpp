/*
 * Checks how described structs are written to JSON text and read back, and how ticks and patterns
 * are formatted. Sample lists its fields once in Describe, and both Write and Overwrite follow
 * that list; its default values are what the defaults text spells out.
 */
#include "engine/core/Format.h"
#include "engine/serial/Record.h"
#include "support/EngineTest.h"

namespace scrap {
namespace {

using testing::ElementsAre;

NAMED_ENUM(Fruit, Apple = 10, Pear);

struct Sample {
    static void Describe(Fields<Sample>& fields) { FIELDS(ticks, fruit, volume, place, list); }

    // Too large and too odd for a double, which can hold only multiples of 128 at this size, so a
    // detour through one would show.
    std::int64_t ticks = 639028656000000001;
    Fruit fruit = Fruit::Pear;
    float volume = 0;
    Vector3 place{0.1f, 2, 0};
    std::vector<int> list{1, 2};
};

constexpr const char* defaults =
    R"({"ticks":639028656000000001,"fruit":11,"volume":0.0,"place":{"x":0.1,"y":2.0,"z":0.0},"list":[1,2]})";

TEST(RecordTest, WritesDeclaredOrderAndOverwritesOnlyWhatIsThere) {
    Sample sample;
    EXPECT_EQ(Record::Write(sample), defaults);
    Record::Overwrite("", sample);
    // The list is replaced, not extended; a number without a name is kept in the enum; a field
    // that Sample does not have is skipped.
    Record::Overwrite(R"({"list": [7], "fruit": 99, "unknown": 1, "ticks": 639028656000000003})", sample);
    EXPECT_THAT(sample.list, ElementsAre(7));
    EXPECT_EQ(NameOf(sample.fruit), "99");
    EXPECT_EQ(sample.ticks, 639028656000000003);
    EXPECT_EQ(sample.place.y, 2);
    EXPECT_EQ(Json::Parse(R"({"a":[1],"b":[]})").Dump(true), "{\n    \"a\": [\n        1\n    ],\n    \"b\": []\n}");
}

TEST(RecordTest, UnreadableTextChangesNothing) {
    // Several texts start with a good volume, which must not stick when a later part fails.
    // 4294967296 is 2 to the power of 32 and does not fit an int, 1e300 does not fit a float, and
    // the last text nests 100,000 levels deep.
    for (const std::string& text :
         {std::string(R"({"volume": 1, "list": [1)"), std::string(R"({"volume": 1, "list": "x"})"),
          std::string(R"({"volume": 1, "list": [4294967296]})"), std::string(R"({"volume": 1e300})"), std::string("[]"),
          std::string(100000, '[')}) {
        Sample sample;
        EXPECT_THROW(Record::Overwrite(text, sample), DataError) << text.substr(0, 40);
        EXPECT_EQ(Record::Write(sample), defaults);
    }
}

TEST(RecordTest, TicksAndPatterns) {
    // 719,162 days since the start of year 1, at 864,000,000,000 ticks of 100 nanoseconds a day.
    EXPECT_EQ(WallClock::TicksOf(1970, 1, 1), 621355968000000000);
    EXPECT_EQ(Format("{0:00}:{1:00} +{2}% {3} {9}", 4, 59, 0.03f * 100, "x"), "04:59 +3% x {9}");
}

}  // namespace
}  // namespace scrap
