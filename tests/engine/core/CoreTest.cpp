/*
 * Covers the ground the engine stands on: events, number and text handling, chance, clocks, and
 * reading JSON into described types. Most tests are tables of an input and its expected result,
 * with the input or result printed on failure. The record tests build on the JSON ones: text is
 * parsed first, then read field by field into Ingot, and a fault in either step arrives as a
 * DataError whose message tells the place.
 */
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The first subscriber cancels one and adds another during the raise. The cancelled one must not
// be called any more, and the new one has to wait for the next raise, so only "12" is heard.
TEST(Events, ARaiseWalksASnapshotInSubscriptionOrder) {
    Event<> event;
    std::string heard;
    Subscription added;
    Subscription removed;
    const Subscription first = event.Subscribe([&] {
        heard += "1";
        removed.Cancel();
        added = event.Subscribe([&] { heard += "a"; });
    });
    removed = event.Subscribe([&] { heard += "r"; });
    const Subscription last = event.Subscribe([&] { heard += "2"; });

    event.Raise();
    EXPECT_EQ(heard, "12");
}

TEST(Events, AreReentrantAndForgetEndedSubscriptions) {
    Event<int> event;
    std::vector<int> heard;
    {
        // Each call raises the next lower value before noting its own, so the innermost is noted
        // first: 0, 1, 2.
        const Subscription countdown = event.Subscribe([&](int value) {
            if (value > 0)
                event.Raise(value - 1);
            heard.push_back(value);
        });
        event.Raise(2);
    }
    // The subscription ended with its block, so 7 reaches nobody.
    event.Raise(7);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Numbers, SaturateInsteadOfOverflowing) {
    constexpr int most = std::numeric_limits<int>::max();
    // 30,000 percent of 20 million is 6 billion, beyond what an int holds.
    EXPECT_EQ(Percent(20'000'000, 30'000), most);
    // -99.5 is cut towards zero and not rounded down to -100.
    EXPECT_EQ(Percent(-199, 50), -99);
    EXPECT_EQ(Truncate(6e10), most);
    // The lowest int, written so that the expression itself does not overflow.
    EXPECT_EQ(Truncate(-6e10f), -most - 1);
    EXPECT_EQ(Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Numbers, OnlyAWholeTextParses) {
    // Blanks around the number and a single plus are accepted. The last text in the list below is
    // one more than the largest int.
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"inf", "nan", "1e999", "1,5"})
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
    EXPECT_THAT(Split(",3", ','), ElementsAre("", "3"));
    // An empty text splits into one empty part, not into none.
    EXPECT_THAT(Split("", ','), ElementsAre(""));
}

TEST(Texts, AreQuotedShortWithWhatDoesNotPrintEscaped) {
    // The limit of 5 counts characters, so "Zoë 7" fits with its 6 bytes. What is cut off is
    // counted in bytes: 85 letters and a two-byte é make 87, less the 5 shown leaves 82.
    const struct {
        std::string text;
        const char* quoted;
    } cases[] = {
        {"Zoë 7", R"("Zoë 7")"},
        {R"(a"b\c)", R"("a\"b\\c")"},
        {std::string("\0\x01\n\x7f", 4), R"("\x00\x01\x0a\x7f")"},
        {"\xff\xc3", R"("\xff\xc3")"},                         // no UTF-8, or cut short
        {"\xc0\xaf\xed\xa0\x80", R"("\xc0\xaf\xed\xa0\x80")"}, // overlong, a surrogate
        {"\xc2\x85\xf0\x9f\x8e\xba", R"("\xc2\x85🎺")"},        // a control of the second block
        {std::string(85, 'x') + "é", R"("xxxxx" and 82 bytes more)"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Quoted(text, 5), quoted) << quoted;
    // Without a limit given, 80 characters and two quotes are kept, and 1048576 - 80 = 1048496
    // bytes are left over.
    EXPECT_EQ(Quoted(std::string(1 << 20, '7')).size(),
              82 + std::string(" and 1048496 bytes more").size());
}

TEST(Chance, RangesHoldAndEffectsLeaveTheGameAlone) {
    Random::Seed(5);
    const std::uint64_t first = Random::Game().Bits();
    Random::Seed(5);
    // Drawing from the stream for looks must not shift the game's next value.
    Random::Looks().Bits();
    EXPECT_EQ(Random::Game().Bits(), first);

    std::array<int, 3> counts{};
    // The upper end is left out, so the draws are -1, 0 and 1, and adding 1 makes them indexes. A
    // draw outside them would throw in at(). Each should come up about 1000 times.
    for (int draw = 0; draw < 3000; ++draw)
        ++counts.at(Random::Range(-1, 2) + 1);
    EXPECT_THAT(counts, testing::Each(testing::Gt(900)));
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, -9), 4);
}

using Clocks = EngineTest;

TEST_F(Clocks, AHitchIsCappedInGameTimeOnly) {
    const std::int64_t wall = WallClock::UnixMicroseconds();
    Time::SetScale(2);
    Time::Advance(5);
    // The step of 5 seconds is capped before the scale of 2 is applied, while real time and the
    // wall clock take all of it.
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Time::kMaxStep);
    EXPECT_EQ(Time::Real(), 5);
    EXPECT_EQ(WallClock::UnixMicroseconds() - wall, 5'000'000);

    Time::Suspend();
    Time::Advance(0.05f);
    EXPECT_EQ(Time::Delta(), 0);
    // A negative scale is held at 0.
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0);
}

// The values without a number count on from the one before, so Iron is 0 and Glass is 6.
VEX_ENUM(Metal, None = -1, Iron, Gold = 5, Glass);

struct Ingot {
    Metal metal = Metal::None;
    int weight = 7;

    void Describe(Fields& fields) {
        fields("metal", metal);
        fields("weight", weight);
    }
};

TEST(JsonText, ParsesToTheSameValueAndOrder) {
    // Members keep the order they were written in. A whole number too large for 64 signed bits
    // turns into a real one, while the lowest such number stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"b": [1, -2, 2.5e1, true, null], "a": {"x": "\u00e9\n"}} )",
         "{\"b\":[1,-2,25.0,true,null],\"a\":{\"x\":\"\xc3\xa9\\n\"}}"},
        // A repeated name keeps its first place and its last value.
        {R"({"z": 1, "y": 2, "z": [3]})", R"({"z":[3],"y":2})"},
        {"18446744073709551615", "1.8446744073709552e+19"},
        {"-9223372036854775808", "-9223372036854775808"},
        {R"([[], {}, "", [[0]]])", R"([[],{},"",[[0]]])"},
    };
    for (const auto& [text, dumped] : cases)
        EXPECT_EQ(Json::Parse(text).Dump(), dumped) << text;
    // The big number is 2 to the 53rd plus 1, which a double cannot hold, so it survives only if
    // whole numbers are never passed through one.
    const Json parsed = Json::Parse(R"({"n": 7, "f": 7.0, "big": 9007199254740993, "n": 8})");
    EXPECT_EQ(parsed.Members().size(), 3);
    EXPECT_EQ(parsed.At("n").AsInt(), 8);
    EXPECT_EQ(parsed.At("n").GetKind(), Json::Kind::Integer);
    EXPECT_EQ(parsed.At("f").GetKind(), Json::Kind::Real);
    EXPECT_EQ(parsed.At("big").AsInt64(), 9007199254740993);
}

TEST(JsonText, AFaultNamesItsLineAndDepthHasALimit) {
    // The place is that of the first character that does not fit: the brace after the trailing
    // comma, or the 2 in "[1 2]".
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  \"a\": 1,\n}", "line 3, column 1"},
        {"[1 2]", "line 1, column 4"},
        {"[1] x",
         "line 1, column 5: syntax error while parsing value - invalid literal; last read"},
        {"", "unexpected end of input"},
        {std::string(1000, '[') + std::string(1000, ']'), "nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { Json::Parse(text); },
                    ThrowsMessage<DataError>(HasSubstr(message)))
            << text;
    // 150 levels have to pass where the 1000 above are refused.
    const std::string deep = std::string(150, '[') + "1" + std::string(150, ']');
    EXPECT_EQ(Json::Parse(deep).Dump(), deep);
}

std::vector<Ingot> ReadIngots(std::string_view text, bool lenient = false) {
    const Json json = Json::Parse(text);
    std::vector<Ingot> ingots;
    // The JSON must stay alive during the read, as the source refers to it. Unless lenient, an
    // unknown field is a fault.
    Read(Source{json, nullptr, lenient}, ingots);
    return ingots;
}

TEST(Records, ReadByNameOrNumberAndKeepDefaults) {
    // The second record gives its metal by number and has an unknown "x", which passes only
    // because the read is lenient.
    const auto ingots = ReadIngots(R"([{"metal": "Glass"}, {"metal": 0, "x": 1}])", true);
    EXPECT_EQ(static_cast<int>(ingots[0].metal), 6);
    EXPECT_EQ(ingots[0].weight, 7);
    EXPECT_EQ(ToString(ingots[1].metal), "Iron");
}

TEST(Records, AFaultNamesItsPlace) {
    // Items are counted from 0, so the fault in the second record is reported at item 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"weight": 1.5}])", "item 1: weight: expected a whole number, found 1.5"},
        {R"([{"weight": 3000000000}])", "32-bit"},
        {R"([{"metal": "Tin"}])", "\"Tin\" is none of None Iron Gold Glass"},
        {R"([{"wieght": 1}])", "unknown field \"wieght\""},
        {"[\n{]", "line 2"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { ReadIngots(text); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    EXPECT_THAT([] { Assets::LoadJson("nowhere.json"); },
                ThrowsMessage<DataError>(HasSubstr("nowhere.json: no such asset")));
}

} // namespace
} // namespace vex
