#pragma once
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include <string>
#include <vector>

// What other players write, as a name, tag, description, chat line, mail or translation
// would carry it: a label prints it as typed, never a link, colour or underline.
namespace testsupport {

inline const std::vector<std::string> OUTSIDE_TEXTS {
    "[ff0000]red[-] text",
    "[url=http://zr.map/coord*99999*-7]tap[/url]",
    "[url=55*7*1]fake report[/url]",
    "[u]under[/u] [b]bold",
    "unclosed [url=x][u][00ff00",
    "\xE2\x80\xAE[url=55*4]rtl\xE2\x80\x8F[-]",
    "[[]] [ [-]",
};

// The label's text as printed, without its markup.
inline std::string Printed(const engine::UILabel& label)
{
    std::string text = engine::TextMeasurer::StripSymbols(label.Text());
    if (text.ends_with("\n"))
        text.pop_back();
    return text;
}

inline bool Underlined(const engine::UILabel& label)
{
    for (const auto& line : label.Layout().lines)
        for (const auto& g : line.glyphs)
            if (g.underline)
                return true;
    return false;
}

// The label prints typed somewhere in its text and makes no link or underline.
inline bool PrintsAsTyped(const engine::UILabel& label, const std::string& typed)
{
    return Printed(label).find(typed) != std::string::npos && label.Layout().urls.empty() && !Underlined(label);
}

}
