/*
 * Stateless forwarding: Convert goes straight to the shaper and needs no label, while
 * MultilineConvert also wraps to the label's width.
 */
#include "content/text/ZRRTL.h"
#include "content/text/RTLMultiline.h"
#include "content/text/RTLShaper.h"

std::string ZRRTL::Convert(std::string_view text)
{
    // Line breaks in the text survive, but no new ones are added.
    return RTLShaper::Fix(text, RTLShaper::NumberFormatByContext, false);
}

std::string ZRRTL::MultilineConvert(const std::shared_ptr<engine::UILabel>& label, std::string_view originalText, int elementWidth,
    std::nullptr_t guiStyle, int numberFormat, bool isLTRContext)
{
    return RTLMultiline::Convert(label, originalText, elementWidth, guiStyle, numberFormat, isLTRContext);
}
