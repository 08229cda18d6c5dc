// What a chat row prints for a line's text. Beyond no crash: without share links the text
// prints exactly as it came and its only links are map coordinates; with them, any link
// is a coordinate or a share target of the client's own forms.
#include "fuzz/FuzzTarget.h"
#include "core/text/ChatText.h"
#include "engine/ui/TextMeasurer.h"
#include "game/social/chat/ChatLineMarkup.h"
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const std::string plain = ChatLineMarkup::Compose(text, false);
    fuzz::Check(engine::TextMeasurer::StripSymbols(plain) == text, "the text prints as it came");
    const engine::TextMeasurer measurer;
    for (const auto& url : measurer.Layout(plain).urls)
        fuzz::Check(url.starts_with(Utils::COORD_LINK_MARKER), "only map links");
    for (const auto& url : measurer.Layout(ChatLineMarkup::Compose(text, true)).urls)
        fuzz::Check(url.starts_with(Utils::COORD_LINK_MARKER) || ChatLineMarkup::IsShareTarget(url), "only the client's links");
    return 0;
}
