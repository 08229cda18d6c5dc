/*
 * Checks how JSON text is read into described records and plain values, and how these are written
 * back. Most tests fill one wide record, Rec, whose members run from plain numbers to nested
 * records, maps and a raw JSON value. A bad member makes the read fail but does not stop it:
 * FillObject leaves the other members filled, while ToObject gives nothing at all. Tests of the
 * log put a Warnings object in scope before the read; tests of the exact error text call
 * ZR::Json::Read with a context of their own.
 */
#include "core/json/JsonUtil.h"
#include <boost/json/parse.hpp>
#include "engine/Log.h"
#include <gtest/gtest.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <climits>
#include <cmath>
#include <functional>

namespace jsontest {

enum class WorkerType { BUILDING = 1, RESEARCH = 2 };
// Makes the names known to the reader and the writer. A value without a name here is written as
// its number in quotes.
BOOST_DESCRIBE_ENUM(WorkerType, BUILDING, RESEARCH)

struct Inner {
    int32_t a { 0 };
    std::string s;
    friend bool operator==(const Inner&, const Inner&) = default;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (a, s))

struct Base {
    // Not 0, so that a member nobody touched can be told from one read as 0. The same goes for id
    // in Rec.
    int32_t base_id { -1 };
};
BOOST_DESCRIBE_STRUCT(Base, (), (base_id))

struct Rec : Base {
    int32_t id { INT32_MIN };
    int64_t big { 0 };
    double d { 0 };
    float f { 0 };
    bool flag { false };
    std::string name;
    std::vector<int32_t> list;
    std::array<int32_t, 3> arr {};
    std::map<int32_t, std::string> byId;
    std::map<std::string, int64_t> byName;
    std::optional<Inner> opt;
    // Stays null until the text holds an object for it; written as null while empty, like opt.
    std::shared_ptr<Inner> ptr;
    WorkerType type { WorkerType::BUILDING };
    std::vector<std::vector<int32_t>> pairs;
    boost::json::value raw;
    Inner nested;
    uint32_t count { 0 };
};
// This order matters twice: members are written in it, with those of Base first, and when several
// are bad the first in it is the one reported.
BOOST_DESCRIBE_STRUCT(Rec, (Base), (id, big, d, f, flag, name, list, arr, byId, byName, opt, ptr, type, pairs, raw, nested, count))

// Counts the warnings the reader writes.
struct Warnings {
    // The callback holds this, so the object must stay where it was built. The destructor has to
    // unhook it, or a later message would write into a dead object.
    Warnings()
    {
        id = engine::Log::OnMessage([this](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Warning)
                lines.push_back(m);
        });
    }
    ~Warnings() { engine::Log::Remove(id); }
    engine::Log::Id id;
    std::vector<std::string> lines;
};

// The check also runs when ok is false, to show what the failed read left in the record.
struct ReadCase {
    const char* name;
    const char* json;
    bool ok;
    std::function<void(const Rec&)> check;
};

// Each text is read twice: with FillObject, to look at the members and the warnings, and with
// ToObject, to see whether a value comes back.
TEST(JsonRead, RecordMembersByKeyTable)
{
    // 9007199254740993 is 2 to the 53rd plus 1, the first whole number a double cannot hold; a
    // reader that went through double would be off by one.
    const ReadCase cases[] = {
        { "absent members keep their initial values", "{}", true, [](const Rec& r) {
             EXPECT_EQ(r.id, INT32_MIN);
             EXPECT_EQ(r.base_id, -1);
             EXPECT_FALSE(r.opt);
             EXPECT_FALSE(r.ptr);
         } },
        { "unknown keys are ignored", R"({"zzz":{"deep":[1,2]},"id":5,"base_id":7})", true, [](const Rec& r) {
             EXPECT_EQ(r.id, 5);
             EXPECT_EQ(r.base_id, 7);
         } },
        { "int64 is exact", R"({"big":9007199254740993})", true, [](const Rec& r) { EXPECT_EQ(r.big, 9007199254740993LL); } },
        { "int64 maximum", R"({"big":9223372036854775807})", true, [](const Rec& r) { EXPECT_EQ(r.big, INT64_MAX); } },
        { "whole number with a fraction part", R"({"id":5.0,"big":1e3})", true, [](const Rec& r) {
             // A number written with a point or an exponent is accepted for an integer as long as
             // its value is whole: 1e3 is 1000, while 5.5 fails.
             EXPECT_EQ(r.id, 5);
             EXPECT_EQ(r.big, 1000);
         } },
        { "int32 overflow fails that member only", R"({"id":2147483648,"name":"kept"})", false, [](const Rec& r) {
             // 2147483648 is one more than int32_t can hold. The member keeps its initial value
             // instead of wrapping round, and name, which comes later, is still read.
             EXPECT_EQ(r.id, INT32_MIN);
             EXPECT_EQ(r.name, "kept");
         } },
        { "fraction into an integer fails", R"({"id":5.5})", false, [](const Rec& r) { EXPECT_EQ(r.id, INT32_MIN); } },
        { "negative into unsigned fails", R"({"count":-1})", false, [](const Rec& r) { EXPECT_EQ(r.count, 0u); } },
        { "integers into floating point", R"({"d":3,"f":-2})", true, [](const Rec& r) {
             EXPECT_EQ(r.d, 3.0);
             EXPECT_EQ(r.f, -2.0f);
         } },
        { "a float near the edge of its range", R"({"f":-3.4e38,"d":1e300})", true, [](const Rec& r) {
             // The largest float is about 3.403e38, so -3.4e38 just fits and -3.5e38 does not.
             EXPECT_EQ(r.f, -3.4e38f);
             EXPECT_EQ(r.d, 1e300);
         } },
        { "beyond float range fails that member only", R"({"f":1e39,"name":"kept"})", false, [](const Rec& r) {
             // Out of range leaves the initial 0 and does not store an infinity.
             EXPECT_EQ(r.f, 0.0f);
             EXPECT_EQ(r.name, "kept");
         } },
        { "below float range fails too", R"({"f":-3.5e38})", false, [](const Rec& r) { EXPECT_EQ(r.f, 0.0f); } },
        { "an overflowed exponent is no number for a double", R"({"d":1e400,"f":2})", false, [](const Rec& r) {
             // The largest double is about 1.8e308, so 1e400 has no finite value. Just this member
             // fails; the text as a whole is still accepted.
             EXPECT_EQ(r.d, 0.0);
             EXPECT_EQ(r.f, 2.0f);
         } },
        { "nor for a float, either sign", R"({"f":-1e400})", false, [](const Rec& r) { EXPECT_EQ(r.f, 0.0f); } },
        { "a zero with a huge exponent is zero", R"({"d":0e340,"f":-0.0E+400,"id":0e999,"big":0e309,"count":0.0e500})", true, [](const Rec& r) {
             // With zero digits the exponent has no effect, so these must not be taken for
             // overflows like 1e400. The integer members accept them too.
             EXPECT_EQ(r.d, 0.0);
             EXPECT_EQ(r.f, 0.0f);
             EXPECT_EQ(r.id, 0);
             EXPECT_EQ(r.big, 0);
             EXPECT_EQ(r.count, 0u);
         } },
        { "null reads as absent", R"({"id":null,"name":null,"opt":null})", true, [](const Rec& r) {
             // Null does not reset a member to 0: id keeps the value it started with.
             EXPECT_EQ(r.id, INT32_MIN);
             EXPECT_FALSE(r.opt);
         } },
        { "wrong kind fails", R"({"name":5,"flag":1})", false, [](const Rec& r) {
             // No conversion between kinds: 5 does not become "5", nor 1 true. Two members fail
             // here, yet one warning is expected.
             EXPECT_EQ(r.name, "");
             EXPECT_FALSE(r.flag);
         } },
        { "enum by name", R"({"type":"RESEARCH"})", true, [](const Rec& r) { EXPECT_EQ(r.type, WorkerType::RESEARCH); } },
        { "enum by number", R"({"type":2})", true, [](const Rec& r) { EXPECT_EQ(r.type, WorkerType::RESEARCH); } },
        { "unknown enum name fails", R"({"type":"MARCH"})", false, [](const Rec& r) { EXPECT_EQ(r.type, WorkerType::BUILDING); } },
        { "int-keyed map from decimal keys", R"({"byId":{"12":"a","-3":"b"}})", true, [](const Rec& r) {
             EXPECT_EQ(r.byId, (std::map<int32_t, std::string> { { -3, "b" }, { 12, "a" } }));
         } },
        { "non-decimal key fails", R"({"byId":{"1x":"a","2":"b"}})", false, [](const Rec& r) {
             // A bad key drops its entry, as there is nothing to store it under. A bad value is
             // different: its key stays, with 0.
             EXPECT_EQ(r.byId, (std::map<int32_t, std::string> { { 2, "b" } }));
         } },
        { "string-keyed map", R"({"byName":{"food":10,"wood":-4}})", true, [](const Rec& r) {
             EXPECT_EQ(r.byName, (std::map<std::string, int64_t> { { "food", 10 }, { "wood", -4 } }));
         } },
        { "keys in any order; one met twice keeps the later value", R"({"byId":{"12":"a","3":"b","012":"c","-1":"d"},"byName":{"wood":1,"food":2,"oil":3}})",
            true, [](const Rec& r) {
                // "12" and "012" are the same number, so the later "c" replaces "a". The compared
                // order is that of the map, not of the text.
                EXPECT_EQ(r.byId, (std::map<int32_t, std::string> { { -1, "d" }, { 3, "b" }, { 12, "c" } }));
                EXPECT_EQ(r.byName, (std::map<std::string, int64_t> { { "food", 2 }, { "oil", 3 }, { "wood", 1 } }));
            } },
        { "empty object is an empty list, empty array an empty map", R"({"list":{},"byName":[]})", true, [](const Rec& r) {
             // Objects and arrays stand in for each other just when empty, which leaves nothing to
             // misread.
             EXPECT_TRUE(r.list.empty());
             EXPECT_TRUE(r.byName.empty());
         } },
        { "fixed array takes what fits", R"({"arr":[1,2]})", true, [](const Rec& r) { EXPECT_EQ(r.arr, (std::array<int32_t, 3> { 1, 2, 0 })); } },
        { "lists of lists", R"({"pairs":[[1,6],[20702,10]]})", true, [](const Rec& r) {
             EXPECT_EQ(r.pairs, (std::vector<std::vector<int32_t>> { { 1, 6 }, { 20702, 10 } }));
         } },
        { "nested, optional and shared records", R"({"nested":{"a":1},"opt":{"s":"x"},"ptr":{"a":3,"s":"y"}})", true, [](const Rec& r) {
             // A nested record follows the same rule as the outer one: what the text leaves out
             // keeps its initial value, here an empty s.
             EXPECT_EQ(r.nested, (Inner { 1, "" }));
             // A failed ASSERT leaves this lambda alone, so the loop still goes on to the next
             // case.
             ASSERT_TRUE(r.opt);
             EXPECT_EQ(*r.opt, (Inner { 0, "x" }));
             ASSERT_TRUE(r.ptr);
             EXPECT_EQ(*r.ptr, (Inner { 3, "y" }));
         } },
        { "raw value kept as it came", R"({"raw":{"k":[1,"two",3.5]}})", true, [](const Rec& r) {
             ASSERT_TRUE(r.raw.is_object());
             EXPECT_EQ(r.raw.at("k").at(1).as_string(), "two");
         } },
        { "record where a number stands", R"({"nested":7,"id":1})", false, [](const Rec& r) { EXPECT_EQ(r.id, 1); } },
        { "top level is not an object", "[1,2]", false, [](const Rec& r) { EXPECT_EQ(r.id, INT32_MIN); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, before the read, so that it counts the messages of this case
        // alone.
        Warnings warnings;
        Rec r;
        EXPECT_EQ(JsonUtil::FillObject(c.json, r, "test"), c.ok);
        c.check(r);
        // Must come before the ToObject call below, which reads the same text again and would add
        // a second warning.
        EXPECT_EQ(warnings.lines.size(), c.ok ? 0u : 1u);
        EXPECT_EQ(JsonUtil::ToObject<Rec>(c.json).has_value(), c.ok);
    }
}

// Both pairs and nested are bad. The single line names pairs, which the record lists first,
// together with the type and the label passed by the caller.
TEST(JsonRead, FailureIsLoggedOnceWithTypeAndPath)
{
    Warnings warnings;
    EXPECT_FALSE(JsonUtil::ToObject<Rec>(R"({"name":"n","pairs":[[1,2],[3,"x"]],"nested":5})", "reply 13001"));
    ASSERT_EQ(warnings.lines.size(), 1u);
    const auto& line = warnings.lines[0];
    EXPECT_NE(line.find("jsontest::Rec"), std::string::npos) << line;
    EXPECT_NE(line.find("reply 13001"), std::string::npos) << line;
    EXPECT_NE(line.find("at pairs[1][1]: expected an integer in range, found a string"), std::string::npos) << line;
    EXPECT_NE(line.find(" , time="), std::string::npos) << line;
}

// The members are read in the order the text gives them; the error kept is still the
// first in the order the record describes them, nested or not, with what could be read.
TEST(JsonRead, TheFirstErrorIsTheFirstInTheRecordsOrderWhateverTheTextsOrder)
{
    // The same members in opposite orders, four of them bad. Both texts must give the same error
    // and the same partial record.
    const char* texts[] = {
        R"({"nested":{"a":"x"},"byName":{"k":"v"},"pairs":[[3,"x"]],"id":"7","name":"n"})",
        R"({"name":"n","id":"7","pairs":[[3,"x"]],"byName":{"k":"v"},"nested":{"a":"x"}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto value = JsonUtil::Parse(text);
        ASSERT_TRUE(value);
        Rec r;
        ZR::Json::ReadContext ctx;
        EXPECT_FALSE(ZR::Json::Read(*value, r, ctx));
        EXPECT_EQ(ctx.Error(), "at id: expected an integer in range, found a string");
        EXPECT_EQ(r.name, "n");
        // An entry whose value is bad keeps its key at 0.
        EXPECT_EQ(r.byName, (std::map<std::string, int64_t> { { "k", 0 } }));
        // A bad list element keeps its place as 0, so the elements after it do not shift.
        EXPECT_EQ(r.pairs, (std::vector<std::vector<int32_t>> { { 3, 0 } }));
    }
    // With id and byName gone, pairs is reported although nested comes first in the text: the
    // record lists pairs earlier.
    auto value = JsonUtil::Parse(R"({"nested":{"a":"x"},"pairs":[[3,"x"]]})");
    Rec r;
    ZR::Json::ReadContext ctx;
    EXPECT_FALSE(ZR::Json::Read(*value, r, ctx));
    EXPECT_EQ(ctx.Error(), "at pairs[0][1]: expected an integer in range, found a string");
}

// The bad f is reported before the bad pairs, as the record's order asks. "Found a number" is
// meant literally: the kind is right, just the range is not.
TEST(JsonRead, AFloatOutOfRangeIsAMismatchWithItsPath)
{
    auto value = JsonUtil::Parse(R"({"opt":{"a":1},"f":1e39,"pairs":[[1,"x"]]})");
    ASSERT_TRUE(value);
    Rec r;
    ZR::Json::ReadContext ctx;
    EXPECT_FALSE(ZR::Json::Read(*value, r, ctx));
    EXPECT_EQ(ctx.Error(), "at f: expected a number in range, found a number");
    EXPECT_EQ(r.f, 0.0f);
    std::string text;
    // The failed member still holds a finite 0, so it is written as 0; an infinity would have come
    // out as null.
    ZR::Json::Write(r, text);
    EXPECT_NE(text.find(R"("f":0)"), std::string::npos) << text;
}

TEST(JsonRead, BadTextNeverThrowsAndGivesNothing)
{
    // In turn: cut short, a key without quotes, a broken literal, one brace too many, a byte that
    // is not UTF-8, and a trailing comma.
    const char* texts[] = { "{\"id\":", "{id:1}", "nul", "{\"a\":1}}", "\"\xff\"", "[1,2,]" };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        Warnings warnings;
        EXPECT_FALSE(JsonUtil::ToObject<Rec>(t));
        EXPECT_FALSE(JsonUtil::Parse(t));
        // One from ToObject and one from Parse.
        EXPECT_EQ(warnings.lines.size(), 2u);
        // What the text held is not repeated in the log.
        for (const auto& l : warnings.lines)
            EXPECT_EQ(l.find(t), std::string::npos);
    }
    // 200 arrays opened and none closed: this too must end in an empty result, not an exception.
    std::string deep(200, '[');
    EXPECT_FALSE(JsonUtil::Parse(deep));
    // Created after the parse above, so that its warning is not counted here.
    Warnings quiet;
    // Empty or blank text gives no value but counts as no error, so nothing is logged.
    EXPECT_FALSE(JsonUtil::ToObject<Rec>(""));
    EXPECT_FALSE(JsonUtil::ToObject<Rec>("  \n"));
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(JsonRead, PlainTopLevelTypes)
{
    EXPECT_EQ(JsonUtil::ToObject<std::vector<std::vector<int32_t>>>("[[0,10],[20702,10]]"),
        (std::vector<std::vector<int32_t>> { { 0, 10 }, { 20702, 10 } }));
    EXPECT_EQ(JsonUtil::ToObject<std::vector<float>>("[0.5,1]"), (std::vector<float> { 0.5f, 1.0f }));
    auto body = JsonUtil::ToObject<std::map<std::string, boost::json::value>>(R"({"n":12345678901,"s":"t","ids":[1,2]})");
    ASSERT_TRUE(body);
    // as_int64 does not convert, so this also shows that the number was kept as an integer. It is
    // too large for 32 bits.
    EXPECT_EQ(body->at("n").as_int64(), 12345678901LL);
    EXPECT_TRUE(body->at("ids").is_array());
    EXPECT_EQ(JsonUtil::ToObject<int32_t>("42"), 42);
    // A number in quotes is a string, at the top level as well as in a member.
    EXPECT_FALSE(JsonUtil::ToObject<int32_t>("\"42\""));
}

TEST(JsonWrite, MembersInDeclarationOrderWithNullForAbsent)
{
    Rec r;
    r.base_id = 3;
    r.id = 7;
    r.big = 9007199254740993LL;
    r.d = 0.1;
    // Must come out as 0.1: widened to double first, it would show as 0.10000000149.
    r.f = 0.1f;
    r.flag = true;
    r.name = "a\"b\\c\n\x01";
    r.list = { 1, 2 };
    r.byId = { { 12, "x" }, { -1, "y" } };
    r.byName = { { "k", 5 } };
    r.ptr = std::make_shared<Inner>(Inner { 1, "p" });
    r.type = WorkerType::RESEARCH;
    r.pairs = { { 1, 6 } };
    r.raw = boost::json::parse(R"({"z":[true,null]})");
    // Above the int32_t maximum but within uint32_t, so writing it as signed would show a negative
    // number.
    r.count = 4000000000u;
    // The whole text is compared, which fixes the order of the members, the null for the unset
    // opt, and the integer keys sorted by value with -1 first.
    EXPECT_EQ(JsonUtil::ToJson(r),
        R"({"base_id":3,"id":7,"big":9007199254740993,"d":0.1,"f":0.1,"flag":true,"name":"a\"b\\c\n\u0001","list":[1,2],)"
        R"("arr":[0,0,0],"byId":{"-1":"y","12":"x"},"byName":{"k":5},"opt":null,"ptr":{"a":1,"s":"p"},"type":"RESEARCH",)"
        R"("pairs":[[1,6]],"raw":{"z":[true,null]},"nested":{"a":0,"s":""},"count":4000000000})");
}

TEST(JsonWrite, ValuesTable)
{
    struct Case {
        std::string got, want;
    };
    // JSON has no text for NaN or infinity, so both become null. UTF-8 bytes pass through
    // unescaped. A boost::json object keeps the order it was built in, user_id before mobile_id,
    // where a std::map would sort them.
    const Case cases[] = {
        { JsonUtil::ToJson(static_cast<WorkerType>(9)), "\"9\"" },
        { JsonUtil::ToJson(std::nan("")), "null" },
        { JsonUtil::ToJson(HUGE_VAL), "null" },
        { JsonUtil::ToJson(1.5e300), "1.5e+300" },
        { JsonUtil::ToJson(-0.25f), "-0.25" },
        { JsonUtil::ToJson(int64_t { INT64_MIN }), "-9223372036854775808" },
        { JsonUtil::ToJson(std::optional<int32_t> {}), "null" },
        { JsonUtil::ToJson(std::vector<bool> { true, false }), "[true,false]" },
        { JsonUtil::ToJson(std::string("\xc3\xa9")), "\"\xc3\xa9\"" },
        { JsonUtil::ToJson(std::map<int64_t, int32_t> {}), "{}" },
        { JsonUtil::ToJson(boost::json::object { { "user_id", 1 }, { "mobile_id", "m" }, { "t", 2 } }), R"({"user_id":1,"mobile_id":"m","t":2})" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// 1.1f and 1.0 / 3.0 have no exact decimal form, so equality after the round trip needs enough
// digits in the text. INT64_MIN would not survive a negation on the way.
TEST(JsonWrite, ReadBackGivesTheSameRecord)
{
    Rec r;
    r.id = -5;
    r.big = INT64_MIN;
    r.f = 1.1f;
    r.d = 1.0 / 3.0;
    r.opt = Inner { 2, "o" };
    r.byId = { { 1, "one" } };
    r.arr = { 7, 8, 9 };
    auto back = JsonUtil::ToObject<Rec>(JsonUtil::ToJson(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, r.id);
    EXPECT_EQ(back->big, r.big);
    EXPECT_EQ(back->f, r.f);
    EXPECT_EQ(back->d, r.d);
    EXPECT_EQ(back->opt, r.opt);
    EXPECT_EQ(back->byId, r.byId);
    EXPECT_EQ(back->arr, r.arr);
    // Rec has no operator==, so comparing the two texts covers the members not checked one by one.
    EXPECT_EQ(JsonUtil::ToJson(*back), JsonUtil::ToJson(r));
}

}

// An optional or shared record is created when the text holds an object for it, even if one of
// that object's members is bad; a number or a string in its place creates nothing.
TEST(JsonRead, NestedPartsOfTheWrongKindStayAbsent)
{
    using namespace jsontest;
    Warnings warnings;
    Rec r;
    EXPECT_FALSE(JsonUtil::FillObject(R"({"opt":5,"ptr":"x","name":"kept"})", r));
    EXPECT_FALSE(r.opt.has_value());
    EXPECT_EQ(r.ptr, nullptr);
    EXPECT_EQ(r.name, "kept");
    Rec partial;
    // Each inner record has one bad member, a in opt and s in ptr, and the other one must still
    // arrive.
    EXPECT_FALSE(JsonUtil::FillObject(R"({"opt":{"a":"bad","s":"ok"},"ptr":{"a":3,"s":7}})", partial));
    ASSERT_TRUE(partial.opt.has_value()) << "a record with a bad member keeps what was read";
    EXPECT_EQ(partial.opt->s, "ok");
    ASSERT_NE(partial.ptr, nullptr);
    EXPECT_EQ(partial.ptr->a, 3);
}
