#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}

// What views call to show texts in a right-to-left language. The caller switches the
// label's own conversion off (SetRtlConvert(false)) before it sets the converted text.
class ZRRTL final {
public:
    // One line: the shaper with digits by context in a right-to-left context.
    static std::string Convert(std::string_view text);
    // RTLMultiline::Convert with the same arguments.
    static std::string MultilineConvert(const std::shared_ptr<engine::UILabel>& label, std::string_view originalText, int elementWidth,
        std::nullptr_t guiStyle, int numberFormat, bool isLTRContext);
};
