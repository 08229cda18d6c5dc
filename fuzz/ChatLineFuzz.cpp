// A chat line: its first line the channel, its second the sender's id (decimal), the rest
// its text. The record decodes it and every getter answers; a channel or id that does not
// read makes no line.
#include "fuzz/FuzzTarget.h"
#include "game/social/chat/ChatVO.h"
#include <charconv>
#include <string>

namespace {

bool Number(std::string_view text, int32_t& out) { return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc(); }

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input = fuzz::Text(data, size);
    const size_t first = input.find('\n');
    if (first == std::string_view::npos)
        return 0;
    const size_t second = input.find('\n', first + 1);
    if (second == std::string_view::npos)
        return 0;
    int32_t channel = 0;
    int32_t player = 0;
    if (!Number(input.substr(0, first), channel) || !Number(input.substr(first + 1, second - first - 1), player))
        return 0;
    const std::string text(input.substr(second + 1));
    ZRView::ChatVO vo(player, "name", text, 3, 2, 1'767'000'000, channel, "TAG");
    fuzz::Check(vo.msg.Raw() == text, "the received text is kept");
    fuzz::Check(vo.source_msg().Raw() == vo.escape_msg.Raw() && vo.chatMSG().Raw() == vo.escape_msg.Raw(), "an untranslated line shows its text");
    fuzz::Check(vo.md5Key().size() == 32, "the key is an MD5 digest");
    fuzz::Check(vo.isSystem() || vo.getDynamic().empty(), "only system lines have events");
    (void)vo.getTitle();
    (void)vo.isSelf();
    (void)vo.playerAvatar();
    (void)vo.isUrl();
    (void)vo.isCross();
    (void)vo.canTranslation();
    (void)vo.canshowTips();
    vo.translation_msg("t");
    fuzz::Check(vo.chatMSG().Raw() == "t" && !vo.isTranslating(), "a translation set shows");
    vo.ResetData();
    fuzz::Check(vo.chatMSG().Raw() == vo.escape_msg.Raw() && vo.hasTranslation(), "a reset keeps the translation hidden");
    return 0;
}
