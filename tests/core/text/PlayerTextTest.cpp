#include "core/text/PlayerText.h"
#include "engine/ui/TextMeasurer.h"
#include <gtest/gtest.h>

namespace {

TEST(PlayerText, EveryBracketIsEscapedAndNothingElseChanges)
{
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

}
