/*
 * Defines the parameterised checks that run once per record Table, without knowing the record's
 * C++ type. A check makes fresh records with make, fills them through read, and looks at the
 * result as text or as one parsed member. Sample and Plain pick values by Kind; members of
 * Kind::Other get no values of their own and count only in the layout and whole-text comparisons.
 * The value checks see just the described members, so they depend on the layout check to show that
 * the description is complete.
 */
#include "tests/net/records/RecordChecks.h"
#include <algorithm>
#include <numeric>

namespace RecordChecks {

namespace {

bool IsScalar(Kind kind) { return kind != Kind::Other; }
bool IsInteger(Kind kind) { return kind == Kind::Int32 || kind == Kind::Int64 || kind == Kind::OtherInteger; }

std::string Text(const boost::json::value& v) { return JsonUtil::ToJson(v); }

// Anything but an integer within int64_t gives nullopt, which compares unequal to the expected
// number, so the calling check fails instead of converting.
std::optional<int64_t> AsInteger(const boost::json::value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(INT64_MAX))
        return static_cast<int64_t>(v.get_uint64());
    return std::nullopt;
}

// A value of the member's kind that no member starts with; distinct per member so that
// a value landing in the wrong member shows.
boost::json::value Sample(const Member& member, size_t index)
{
    switch (member.kind) {
    case Kind::Bool: return true;
    // The index keeps neighbours apart: member 0 gets 1000000 and member 3 gets 1000003.
    case Kind::Int32: return static_cast<int64_t>(1000000 + index);
    case Kind::Int64: return static_cast<int64_t>(9007199254740993LL + static_cast<int64_t>(index)); // not a double
    // This kind covers any remaining integer width, 8 bits included, so the value has to stay
    // small.
    case Kind::OtherInteger: return static_cast<int64_t>(7 + index);
    case Kind::Float: return 0.1 + static_cast<double>(index);
    case Kind::Double: return 1.0 / 3.0 + static_cast<double>(index);
    // A quote, a backslash, a newline, a control character and a two-byte UTF-8 character exercise
    // escaping; the member name makes the text distinct.
    case Kind::String: return boost::json::value(std::string("s\"\\\n\x01\xc3\xa9") + member.name);
    case Kind::Other: break;
    }
    return nullptr;
}

// The value the wrong-kind check gives every other scalar member.
boost::json::value Plain(const Member& member)
{
    switch (member.kind) {
    case Kind::Bool: return true;
    case Kind::String: return "s";
    default: return 7;
    }
}

// Rounds n up to a multiple of align, which must not be 0: AlignUp(5, 4) is 8 and AlignUp(8, 4)
// stays 8.
size_t AlignUp(size_t n, size_t align) { return (n + align - 1) / align * align; }

}

bool Table::ReadMember(void* record, const Member& member, const boost::json::value& v) const
{
    return read(record, "{" + Text(boost::json::value(member.name)) + ":" + Text(v) + "}");
}

// Writes the whole record, parses that text and picks out one member. A missing member is recorded
// as a non-fatal failure and comes back as null, so the calling check goes on.
boost::json::value Table::WriteMember(const void* record, const Member& member) const
{
    auto written = JsonUtil::Parse(write(record));
    if (!written || !written->is_object() || !written->get_object().contains(member.name)) {
        ADD_FAILURE() << type << " wrote no " << member.name;
        return nullptr;
    }
    return written->get_object().at(member.name);
}

std::string TableName(const ::testing::TestParamInfo<Table>& info)
{
    const auto& type = info.param.type;
    // GoogleTest allows only letters, digits and underscores in a parameter name, so the namespace
    // and its colons are cut off. The short names must stay unique within one list.
    const auto colon = type.rfind(':');
    return colon == std::string::npos ? type : type.substr(colon + 1);
}

// A member left out of the description leaves a gap between the described ones wider
// than alignment explains (one small enough to sit in padding goes unseen).
TEST_P(EveryRecord, TheDescriptionCoversEveryMember)
{
    const Table& t = GetParam();
    if (t.members.empty()) {
        // A reply without fields (EmptyClassVo) has room for none.
        EXPECT_EQ(t.size, 1u) << t.type << ": members, none described";
        return;
    }
    // The description lists bases first, which need not be memory order, so a copy is sorted by
    // offset.
    std::vector<Member> byOffset = t.members;
    std::stable_sort(byOffset.begin(), byOffset.end(), [](const Member& a, const Member& b) { return a.offset < b.offset; });
    // First byte past the members seen so far. After an int32 at 0 it is 4, so an int64 is
    // expected at 8; finding it at 16 means eight undescribed bytes.
    size_t end = 0;
    std::string after = "the start";
    for (const auto& m : byOffset) {
        EXPECT_EQ(AlignUp(end, m.align), m.offset) << t.type << ": a member between " << after << " and " << m.name << " is not described";
        // Continues from the real offset, not the expected one, so a single gap fails once instead
        // of shifting the members after it.
        end = std::max(end, m.offset + m.size);
        after = m.name;
    }
    // A type's size is a multiple of its alignment: members ending at 20 with alignment 8 must
    // give a size of 24.
    EXPECT_EQ(AlignUp(end, t.align), t.size) << t.type << ": a member after " << after << " is not described";
}

TEST_P(EveryRecord, IntegersStartAtTheRecordsDefaultAndAnEmptyBodyKeepsThem)
{
    const Table& t = GetParam();
    auto record = t.make();
    ASSERT_TRUE(t.read(record.get(), "{}"));
    for (const auto& m : t.members) {
        if (!IsInteger(m.kind))
            continue;
        auto it = t.defaults.find(m.name);
        EXPECT_EQ(AsInteger(t.WriteMember(record.get(), m)), it == t.defaults.end() ? 0 : it->second) << t.type << "." << m.name;
    }
    // A default named for a member that is not an integer member of the description.
    for (const auto& [name, value] : t.defaults)
        EXPECT_TRUE(std::any_of(t.members.begin(), t.members.end(), [&](const Member& m) { return m.name == name && IsInteger(m.kind); }))
            << t.type << "." << name;
}

TEST_P(EveryRecord, WrittenTextReadsBackToTheSameText)
{
    const Table& t = GetParam();
    auto record = t.make();
    const std::string written = t.write(record.get());
    auto again = t.make();
    ASSERT_TRUE(t.read(again.get(), written)) << written;
    EXPECT_EQ(t.write(again.get()), written);
}

TEST_P(EveryRecord, EveryScalarKeepsItsValueThroughAWriteAndARead)
{
    const Table& t = GetParam();
    auto record = t.make();
    // One record is filled a member at a time, so a read must also leave the members set before it
    // alone.
    for (size_t i = 0; i < t.members.size(); ++i) {
        if (IsScalar(t.members[i].kind)) {
            ASSERT_TRUE(t.ReadMember(record.get(), t.members[i], Sample(t.members[i], i))) << t.type << "." << t.members[i].name;
        }
    }
    const std::string written = t.write(record.get());
    auto again = t.make();
    ASSERT_TRUE(t.read(again.get(), written)) << written;
    EXPECT_EQ(t.write(again.get()), written);
    for (size_t i = 0; i < t.members.size(); ++i) {
        const Member& m = t.members[i];
        if (!IsScalar(m.kind))
            continue;
        const auto got = t.WriteMember(again.get(), m);
        // A float comes back from the text as a double, so both sides are narrowed to float before
        // they are compared.
        if (m.kind == Kind::Float)
            EXPECT_EQ(static_cast<float>(got.to_number<double>()), static_cast<float>(Sample(m, i).get_double())) << t.type << "." << m.name;
        else
            EXPECT_EQ(got, Sample(m, i)) << t.type << "." << m.name;
    }
}

TEST_P(EveryRecord, NullAndUnknownKeysLeaveEveryMemberAsItWas)
{
    const Table& t = GetParam();
    std::string body = "{\"no_such_key\":[1,2,{\"x\":null}]";
    for (const auto& m : t.members)
        body += ",\"" + m.name + "\":null";
    body += "}";
    auto record = t.make();
    ASSERT_TRUE(t.read(record.get(), body)) << body;
    EXPECT_EQ(t.write(record.get()), t.write(t.make().get()));
}

TEST_P(EveryRecord, BeyondInt32SurvivesInEveryInt64AndIsRefusedByEveryInt32)
{
    const Table& t = GetParam();
    for (const auto& m : t.members) {
        if (m.kind == Kind::Int64) {
            for (int64_t big : { int64_t { 4294967296 }, int64_t { 9007199254740993 }, INT64_MAX, INT64_MIN }) {
                auto record = t.make();
                ASSERT_TRUE(t.read(record.get(), "{\"" + m.name + "\":" + std::to_string(big) + "}"));
                EXPECT_EQ(AsInteger(t.WriteMember(record.get(), m)), big) << m.name;
            }
        } else if (m.kind == Kind::Int32) {
            auto record = t.make();
            const auto before = t.WriteMember(record.get(), m);
            // Cut to 32 bits, 4294967296 would be 0, the usual default, so the false return is
            // needed as well as the unchanged value.
            EXPECT_FALSE(t.read(record.get(), "{\"" + m.name + "\":4294967296}"));
            EXPECT_EQ(t.WriteMember(record.get(), m), before) << m.name;
        }
    }
}

// The reply handler runs with what was read: a member of the wrong kind keeps its default,
// the members around it are read, and the body is reported once.
TEST_P(EveryRecord, AScalarOfTheWrongKindKeepsItsDefaultAndTheRestIsRead)
{
    const Table& t = GetParam();
    for (const auto& member : t.members) {
        if (!IsScalar(member.kind))
            continue;
        const char* wrong = member.kind == Kind::String ? "17" : "\"17\"";
        // The bad value comes first, so a reader that stopped there would lose the members after
        // it and fail the comparison below.
        std::string body = "{\"" + member.name + "\":" + wrong;
        // Every other scalar member with the text of a non-default record: read as given.
        auto expected = t.make();
        for (const auto& other : t.members) {
            if (!IsScalar(other.kind) || other.name == member.name)
                continue;
            ASSERT_TRUE(t.ReadMember(expected.get(), other, Plain(other))) << other.name;
            body += ",\"" + other.name + "\":" + Text(t.WriteMember(expected.get(), other));
        }
        body += "}";
        // The log keeps counting through the loop, so only the difference belongs to this body.
        const size_t before = Warnings();
        auto record = t.make();
        EXPECT_FALSE(t.read(record.get(), body));
        EXPECT_EQ(t.write(record.get()), t.write(expected.get())) << body;
        EXPECT_EQ(Warnings() - before, 1u) << body;
    }
}

}
