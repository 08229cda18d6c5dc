#pragma once
#include "engine/SceneObject.h"
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}

// Multi-line right-to-left conversion of a label's text: each line shaped, wrapped to
// the label's width with its words in reading order, and the pieces put back together
// in display order. Characters are UTF-16 units, as the original engine counts them;
// the texts going in and out are UTF-8.
class RTLMultiline final {
public:
    // The label being converted; set by every Convert and measured with during it.
    inline static engine::Weak<engine::UILabel> textLabel;

    // The wrap uses the label's own width: elementWidth and guiStyle (there is no style
    // but none) change nothing. Any failure gives the empty text.
    static std::string Convert(const std::shared_ptr<engine::UILabel>& label, std::string_view originalText, int elementWidth,
        std::nullptr_t guiStyle, int numberFormat, bool isLTRContext);

    // U+0020, U+2009 thin space, U+200A hair space, U+200B zero-width space.
    static bool IsSpace(char16_t c);
    // U+3000 up to and including U+FB4F (so shaped Arabic, from U+FB50, is not eastern).
    static bool IsEastern(char16_t c);

    // Split at "\r\n" and "\n"; empty lines are kept.
    static std::vector<std::u16string> SeparateByLine(std::u16string_view input);
    // The pieces between single U+0020 in reverse order, so runs of spaces keep their length.
    static std::u16string ReverseWords(std::u16string_view line);
    // One line wrapped to the measuring label's width. With keepCharCount a line ends only
    // where a trailing space turns into "\n". Without a measuring label the text stays whole.
    static std::vector<std::u16string> GetLineTextList(std::u16string_view text, bool keepCharCount);
    // With at least two characters and a space last, that space becomes "\n".
    static void ReplaceSpaceWithNewline(std::u16string& s);
    // As ReplaceSpaceWithNewline, else "\n" is appended.
    static void EndLine(std::u16string& s);
};
