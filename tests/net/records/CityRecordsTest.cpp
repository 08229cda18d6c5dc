/*
 * Checks the city records, above all that a job's content, held as a shared object, reads just
 * like a plain map of copied values. MapContentJob is the yardstick with such a map. ReadAsBefore
 * reads one text into the yardstick once and into the real record twice, with and without a shared
 * document, and hands each pair to a comparison. It is run over the devserver's own job list and
 * over hand-written edge cases; further tests look at who owns the content.
 */
#include "net/records/CityRecords.h"
#include "net/records/LoginRecords.h"
#include "tests/net/records/RecordChecks.h"
#include "tests/support/SourcePaths.h"
#include "tools/devserver/World.h"
#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cityrecordstest {

// A job as it was read while its content was a map of each key to a copy of its value.
struct MapContentJob {
    int32_t player_id { 0 };
    int64_t alliance_id { 0 }, id { 0 };
    int32_t type { 0 }, sub_type { 0 }, jw_channel { 0 }, start_time { 0 }, life_time { 0 }, end_time { 0 };
    int32_t for_help { 0 }, max_help_count { 0 }, help_count { 0 }, status { 0 };
    std::map<std::string, boost::json::value> content;
};
// ExpectSameJob compares whole written texts, so a member added to ApiJobVO has to be added to the
// struct and to this list as well.
BOOST_DESCRIBE_STRUCT(MapContentJob, (),
    (player_id, alliance_id, id, type, sub_type, jw_channel, start_time, life_time, end_time, for_help, max_help_count, help_count,
        status, content))

struct MapContentJobs {
    std::vector<MapContentJob> list;
    // Optional, so that a reply without the key can be told from one with an empty list.
    std::optional<std::vector<MapContentJob>> alliance_list;
};
BOOST_DESCRIBE_STRUCT(MapContentJobs, (), (list, alliance_list))

}

namespace {

using namespace ZRServer;
using RecordChecks::RecordsCases;
using cityrecordstest::MapContentJob;
using cityrecordstest::MapContentJobs;

ZR_RECORD_CHECKS(CityRecords, {}, ZR_CITY_RECORDS);

TEST_F(RecordsCases, ABuffCloneIsEqualButSeparate)
{
    auto buff = JsonUtil::ToObject<ApiBuffVO>(R"({"buff_id":4294967296,"type":15,"sub_type":2,"start_time":10,"end_time":20,"status":1})");
    ASSERT_TRUE(buff);
    auto copy = buff->clone();
    EXPECT_EQ(JsonUtil::ToJson(*copy), JsonUtil::ToJson(*buff));
    // A clone that shared its state would turn the original's status to 0 as well.
    copy->status = 0;
    EXPECT_EQ(buff->status, 1);
}

// Copies the entries into a sorted map, so the comparison doesn't depend on the order of the keys.
std::map<std::string, boost::json::value> Entries(const ZR::Json::SharedObject& content)
{
    std::map<std::string, boost::json::value> entries;
    for (const auto& entry : *content)
        entries[std::string(entry.key())] = entry.value();
    return entries;
}

// Every member but the content through the written text (the names are the same), the
// content entry by entry.
void ExpectSameJob(const ApiJobVO& job, const MapContentJob& before)
{
    ApiJobVO bare = job;
    bare.content = {};
    MapContentJob bareBefore = before;
    bareBefore.content.clear();
    EXPECT_EQ(JsonUtil::ToJson(bare), JsonUtil::ToJson(bareBefore));
    EXPECT_EQ(Entries(job.content), before.content) << JsonUtil::ToJson(job.content);
}

// The reply read from a shared document (as the client reads it), then without one (a
// copy of its own), and as it was read with a map: the same records, the same first
// mismatch. In the shared document each content is the reply's own object.
template <typename T, typename Before>
T ReadAsBefore(std::string_view text, Before& before, const std::function<void(const T&, const Before&)>& expectSame)
{
    // This pointer ends with the function while the returned record is still used by the tests, so
    // a content lying in the document has to keep the document alive itself.
    const auto document = std::make_shared<const boost::json::value>(boost::json::parse(text));
    // The outcome of this reading is the expectation: a text that fails here must fail below with
    // the same error.
    ZR::Json::ReadContext beforeCtx;
    ZR::Json::Read(*document, before, beforeCtx);
    // Two targets, so that the second reading can't pass on values left by the first.
    T shared {}, own {};
    for (const bool share : { true, false }) {
        SCOPED_TRACE(share ? "in the shared document" : "a copy of its own");
        T& read = share ? shared : own;
        ZR::Json::ReadContext ctx;
        if (share)
            ctx.ShareDocument(document);
        ZR::Json::Read(*document, read, ctx);
        EXPECT_EQ(ctx.Failed(), beforeCtx.Failed());
        EXPECT_EQ(ctx.Error(), beforeCtx.Error());
        // Compared after a failed reading too, so whatever was still read around a mismatch has to
        // agree.
        expectSame(read, before);
    }
    return shared;
}

TEST_F(RecordsCases, TheWorldsJobsReadAsTheyDidWithAMapOfTheirContent)
{
    std::string error;
    const auto world = devserver::World::Load(ZR_DEVSERVER_WORLD, devserver::WorldSize::Demo, error);
    ASSERT_TRUE(world) << error;
    const std::string text = devserver::ResolveReply(world->gameReplies.at(13006), 8801, 1767000000);
    MapContentJobs before;
    const auto jobs = ReadAsBefore<ReceiveInitJobListVO, MapContentJobs>(text, before, [](const auto& read, const auto& was) {
        // An assertion in a lambda leaves only the lambda, which is enough to keep the loop below
        // from indexing past the shorter list.
        ASSERT_EQ(read.list.size(), was.list.size());
        for (size_t i = 0; i < read.list.size(); ++i)
            ExpectSameJob(read.list[i], was.list[i]);
        // Only whether the list was sent is compared here, not its jobs.
        EXPECT_EQ(read.alliance_list.has_value(), was.alliance_list.has_value());
    });
    // An empty or content-free list would pass the comparison above without comparing anything,
    // hence the lower bounds here and below.
    ASSERT_GE(jobs.list.size(), 4u);
    size_t withContent = 0;
    for (const auto& job : jobs.list)
        withContent += !job.content.empty();
    EXPECT_GE(withContent, 4u) << "the world's jobs carry contents to compare";
}

TEST_F(RecordsCases, AJobsContentReadsAsAMapOfItsValuesDidAndLiesInTheReply)
{
    // The second text holds the largest uint64_t and the smallest int64_t, nested values and
    // escapes; it is used again below by its index, so it has to stay second. In the third, "a"
    // ends up as 3. The last has two mismatches, content and status, and both readings must report
    // the same one.
    const char* cases[] = {
        R"({"id":1,"content":{"b_id":19,"b_type":16,"to_level":9,"slot":103}})",
        R"({"id":2,"content":{"troops":{"10002":500,"20001":300},"path":[[1,2],[3,4]],"name":"A \"quoted\" \u00e9","speed":0.125,)"
        R"("big":18446744073709551615,"low":-9223372036854775808,"on":true,"none":null}})",
        R"({"id":3,"content":{"a":1,"b":2,"a":3}})", // the later of a key sent twice
        R"({"id":4,"content":{}})",
        R"({"id":5,"content":[]})",
        R"({"id":6,"content":null})",
        R"({"id":7})",
        R"({"id":8,"content":"text"})", // a mismatch: no content
        R"({"id":9,"content":[1]})",
        R"({"id":10,"content":5,"status":"x"})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        MapContentJob before;
        const auto job = ReadAsBefore<ApiJobVO, MapContentJob>(text, before, [](const ApiJobVO& read, const MapContentJob& was) { ExpectSameJob(read, was); });
        EXPECT_EQ(job.content.empty(), before.content.empty());
    }

    const auto document = std::make_shared<const boost::json::value>(boost::json::parse(cases[1]));
    ApiJobVO job;
    ZR::Json::ReadContext ctx;
    ctx.ShareDocument(document);
    ASSERT_TRUE(ZR::Json::Read(*document, job, ctx));
    // Compares addresses, because a copy would be equal in value and slip through.
    EXPECT_EQ(&job.content.Value(), &document->at("content")) << "no copy of the content";
    // Parses the written text again, so spacing and number format play no part.
    EXPECT_EQ(JsonUtil::Parse(JsonUtil::ToJson(job.content)), document->at("content")) << "it writes the object it holds";
}

TEST_F(RecordsCases, AJobsContentMadeByTheClientIsItsOwnAndANullOneLeavesItAsItWas)
{
    ApiJobVO job;
    EXPECT_TRUE(job.content.empty());
    // A content that was never set is still an object and is written as {}, not as null.
    EXPECT_TRUE(job.content.Value().is_object());
    EXPECT_EQ(JsonUtil::ToJson(job.content), "{}");
    boost::json::object content { { "dragon_type", 3 } };
    job.content = ZR::Json::SharedObject(content);
    // The record took the value at the time it was made: changing the source to 4 afterwards
    // leaves its 3 alone.
    content["dragon_type"] = 4;
    EXPECT_EQ(job.content->at("dragon_type"), 3);
    EXPECT_EQ(JsonUtil::ToJson(job.content), R"({"dragon_type":3})");

    ASSERT_TRUE(JsonUtil::FillObject(R"({"content":null})", job));
    EXPECT_EQ(JsonUtil::ToJson(job.content), R"({"dragon_type":3})");
    // An empty array reads as an object without entries, so unlike the null above it does clear
    // the content.
    ASSERT_TRUE(JsonUtil::FillObject(R"({"content":[]})", job));
    EXPECT_TRUE(job.content.empty());
}

}
