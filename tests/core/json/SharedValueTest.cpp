/*
 * Tests how a member holding a shared JSON value is filled, copied and written. Document parses
 * text under shared ownership, and ReadFrom hands that owner to the read context before reading.
 * The tests then compare addresses to tell a pointer into the parsed document from a copy. With an
 * owner the member points into the document and keeps it alive; with null it holds its own value.
 */
#include "core/json/JsonUtil.h"
#include <boost/describe/class.hpp>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace sharedvaluetest {

struct Versions {
    ZR::Json::SharedValue gds;
    int32_t id { 0 };
};
BOOST_DESCRIBE_STRUCT(Versions, (), (gds, id))

std::shared_ptr<const boost::json::value> Document(std::string_view text)
{
    return std::make_shared<const boost::json::value>(boost::json::parse(text));
}

Versions ReadFrom(const boost::json::value& v, std::shared_ptr<const void> document)
{
    Versions out;
    ZR::Json::ReadContext ctx;
    // The owner goes into the context before Read runs, because Read decides there whether gds can
    // point into the document.
    ctx.ShareDocument(std::move(document));
    // A fatal ASSERT needs a function returning void, so a failed read is recorded here and out is
    // still returned.
    EXPECT_TRUE(ZR::Json::Read(v, out, ctx)) << ctx.Error();
    return out;
}

TEST(JsonSharedValue, ReadFromASharedDocumentPointsIntoItAndKeepsItAfterItsOwnerLetsGo)
{
    auto document = Document(R"({"gds":{"GDS_items":4,"GDS_buildings":3},"id":7})");
    const boost::json::value* inside = &document->at("gds");
    Versions read = ReadFrom(*document, document);
    const Versions copy = read;
    // From here only read.gds and copy.gds can keep the parsed tree alive, so the address checks
    // below depend on their ownership.
    document.reset();

    EXPECT_EQ(&*read.gds, inside);
    EXPECT_EQ(&*copy.gds, inside);
    // Boost.JSON compares objects without regard to key order, hence the separate check of the
    // first key.
    EXPECT_EQ(*read.gds, boost::json::parse(R"({"GDS_items":4,"GDS_buildings":3})"));
    EXPECT_EQ(read.gds->as_object().begin()->key(), "GDS_items"); // the order it came in
    EXPECT_EQ(read.id, 7);
}

TEST(JsonSharedValue, ReadWithoutASharedDocumentHoldsACopyOfItsOwn)
{
    Versions read;
    {
        // source dies with this block, so the comparison after it holds only if gds does not
        // depend on it.
        const boost::json::value source = boost::json::parse(R"({"gds":{"GDS_items":4}})");
        read = ReadFrom(source, nullptr);
        EXPECT_NE(&*read.gds, &source.at("gds"));
    }
    EXPECT_EQ(*read.gds, boost::json::parse(R"({"GDS_items":4})"));

    auto fromText = JsonUtil::ToObject<Versions>(R"({"gds":{"GDS_monster":2}})");
    ASSERT_TRUE(fromText);
    EXPECT_EQ(*fromText->gds, boost::json::parse(R"({"GDS_monster":2})"));
}

TEST(JsonSharedValue, AnyKindIsKeptAsItCameAndAnAbsentOneIsNull)
{
    struct Case {
        const char* text;
        const char* gds;
    };
    for (const Case& c : std::initializer_list<Case> {
             { R"({"id":1})", "null" },
             { R"({"gds":null})", "null" },
             { R"({"gds":"tables"})", R"("tables")" },
             { R"({"gds":[1,2]})", "[1,2]" },
             { R"({"gds":{}})", "{}" },
         }) {
        auto document = Document(c.text);
        EXPECT_EQ(*ReadFrom(*document, document).gds, boost::json::parse(c.gds)) << c.text;
        EXPECT_EQ(*ReadFrom(*document, nullptr).gds, boost::json::parse(c.gds)) << c.text;
    }
    EXPECT_TRUE(Versions {}.gds->is_null());
}

TEST(JsonSharedValue, WritesTheValueItHolds)
{
    auto document = Document(R"({"gds":{"GDS_items":4,"GDS_buildings":3},"id":7})");
    EXPECT_EQ(JsonUtil::ToJson(ReadFrom(*document, document)), R"({"gds":{"GDS_items":4,"GDS_buildings":3},"id":7})");
    // Members at their defaults are written out too, not skipped.
    EXPECT_EQ(JsonUtil::ToJson(Versions {}), R"({"gds":null,"id":0})");
}

}
