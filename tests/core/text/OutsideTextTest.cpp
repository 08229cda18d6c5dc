/*
 * Checks that text from outside keeps two forms: Raw, as typed, and Markup, where an opening
 * bracket is written "[[]" so that tags inside the text print instead of taking effect. One test
 * composes such text with markup of the caller's own, the other carries it through the JSON codec.
 */
#include "core/json/Json.h"
#include "core/text/OutsideText.h"
#include "core/text/TextCompose.h"
#include "engine/ui/TextMeasurer.h"
#include <boost/describe.hpp>
#include <boost/json/parse.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Holds the text as a plain member, in a list and as an optional, so one read and one write cover
// the three shapes.
struct Named {
    int32_t id { 0 };
    ZR::OutsideText name;
    std::vector<ZR::OutsideText> others;
    std::optional<ZR::OutsideText> title;
};
BOOST_DESCRIBE_STRUCT(Named, (), (id, name, others, title))

TEST(OutsideText, ComposingItEscapesItAndTheMarkupBesideItStays)
{
    const ZR::OutsideText tag("[u]T"), name("[url=x]N[/url]");
    const std::string shown[] = {
        "(" + tag + ")" + name,
        std::string("(") + tag + std::string(")") + name,
        Utils::AddBrackets(tag, name),
        fmt::format("({}){}", tag, name),
    };
    for (const std::string& text : shown) {
        EXPECT_EQ(text, "([[]u]T)[[]url=x]N[[]/url]");
        EXPECT_EQ(engine::TextMeasurer::StripSymbols(text), "([u]T)[url=x]N[/url]") << "prints as typed";
    }
    // The colour tag sits in the format string and stays live; only the argument is escaped.
    EXPECT_EQ(fmt::format("[ff0000]{}[-]", tag), "[ff0000][[]u]T[-]") << "the composer's own colour stays";
    EXPECT_EQ(tag.Markup(), "[[]u]T");
    EXPECT_EQ(tag.Raw(), "[u]T") << "what is compared, searched and sent";
}

TEST(OutsideText, TheCodecReadsAndWritesAPlainString)
{
    const std::string wire = R"({"id":7,"name":"[ff0000]Kai\"","others":["a","[b]"],"title":"\u202eT"})";
    Named named;
    ZR::Json::ReadContext ctx;
    ASSERT_TRUE(ZR::Json::Read(boost::json::parse(wire), named, ctx)) << ctx.Error();
    EXPECT_EQ(named.name.Raw(), "[ff0000]Kai\"");
    ASSERT_EQ(named.others.size(), 2u);
    EXPECT_EQ(named.others[1].Raw(), "[b]");
    ASSERT_TRUE(named.title);
    EXPECT_EQ(named.title->Raw(), "\xE2\x80\xAET");
    std::string written;
    ZR::Json::Write(named, written);
    // Parsed values are compared, since equal documents may escape the quote and U+202E
    // differently.
    EXPECT_EQ(boost::json::parse(written), boost::json::parse(wire)) << written;

    Named wrong;
    ZR::Json::ReadContext failed;
    EXPECT_FALSE(ZR::Json::Read(boost::json::parse(R"({"name":17})"), wrong, failed)) << "a number is no text";
    EXPECT_TRUE(wrong.name.empty());
}

}
