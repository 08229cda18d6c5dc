/*
 * Compares escaped player text with the expected markup, then strips that markup to see what a
 * player would read. Full escaping must print the input unchanged, while the variant that keeps
 * links lets working link tags vanish from the printed text.
 */
#include "core/text/PlayerText.h"
#include "engine/ui/TextMeasurer.h"
#include <gtest/gtest.h>

namespace {

TEST(PlayerText, EveryBracketIsEscapedAndNothingElseChanges)
{
    // "[[]" holds two opening brackets, each becoming "[[]", and the closing one stays, which
    // gives "[[][[]]".
    const std::pair<std::string, std::string> cases[] = {
        { "Kai", "Kai" },
        { "[ff0000]Kai[-]", "[[]ff0000]Kai[[]-]" },
        { "[url=1*4]x[/url]", "[[]url=1*4]x[[]/url]" },
        { "[[]", "[[][[]]" },
        { "", "" },
        { "\xE2\x80\xAE" "abc", "\xE2\x80\xAE" "abc" },
    };
    for (const auto& [outside, markup] : cases) {
        EXPECT_EQ(ZR::EscapeMarkup(outside), markup) << outside;
        EXPECT_EQ(engine::TextMeasurer::StripSymbols(markup), outside) << "prints as typed";
    }
}

TEST(PlayerText, KeepingLinksLeavesOnlyLinkTagsAsMarkup)
{
    struct Case {
        std::string outside, markup, printed;
    };
    // A link tag stays live only if its address is not empty, holds no "[" and is closed by "]";
    // otherwise its bracket is escaped like the others.
    const Case cases[] = {
        { "see [url=https://a.example/x]here[/url].", "see [url=https://a.example/x]here[/url].", "see here." },
        { "[ff0000]red[-] [b]bold[/b]", "[[]ff0000]red[[]-] [[]b]bold[[]/b]", "[ff0000]red[-] [b]bold[/b]" },
        { "[url=https://a.example][00ff00]x[-][/url]", "[url=https://a.example][[]00ff00]x[[]-][/url]", "[00ff00]x[-]" },
        { "[url=]x", "[[]url=]x", "[url=]x" },
        { "[url=a[b]x", "[[]url=a[[]b]x", "[url=a[b]x" },
        { "[url=https://a.example", "[[]url=https://a.example", "[url=https://a.example" },
        { "[[]", "[[][[]]", "[[]" },
        { "a [ b", "a [[] b", "a [ b" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZR::EscapeMarkupKeepLinks(c.outside), c.markup) << c.outside;
        EXPECT_EQ(engine::TextMeasurer::StripSymbols(c.markup), c.printed) << c.outside;
    }
}

}
