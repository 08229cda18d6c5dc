/*
 * Turns a line of chat text into row markup and acts on tapped map links. Compose first tries to
 * read the raw text as a share line and rebuilds that link from its checked parts; other text is
 * escaped and gets coordinate links only. IsShareTarget decides both which links are made and, in
 * the chat row, which are followed. Kingdom checks use the current ZRGameVO::kid.
 */
#include "game/social/chat/ChatLineMarkup.h"
#include "core/text/SplitText.h"
#include "core/logging/ZRLog.h"
#include "core/records/ZRGameVO.h"
#include "core/text/ChatText.h"
#include "core/text/PlayerText.h"
#include "core/utils/IdText.h"
#include "game/map/MapCellVO.h"
#include "game/mainscene/SceneProxy.h"
#include <vector>

namespace ChatLineMarkup {

namespace {

constexpr std::string_view LINK_OPEN = "[url=";
constexpr std::string_view SHARE_STYLE = "][u][9d1e0c]";
constexpr std::string_view SHARE_CLOSE = "[-][/u][/url]";

using ZR::SplitView;

// Expects text that is already escaped, as it adds live link markup to it.
std::string LinkCoordinates(const std::string& escaped)
{
    return Utils::CreateCoordURL(Utils::FindCoordMatches(escaped), escaped, [](const Utils::CoordMatch& m) {
        const auto x = ParseIntText<int32_t>(m.x);
        const auto y = ParseIntText<int32_t>(m.y);
        // Both numbers must have parsed before they are read; a match that fails the test is
        // refused as a link.
        return x && y && IsCoordInKingdom(*x, *y);
    });
}

}

bool IsShareTarget(std::string_view target)
{
    // The number of pieces picks the form: "15*7*1" has three, "15*4" and "3|100|200*99999" have
    // two.
    const auto pieces = SplitView(target, '*');
    if (pieces.size() == 3)
        return ZR::IsDecimalId(pieces[0]) && (pieces[1] == "7" || pieces[1] == "26") && (pieces[2] == "0" || pieces[2] == "1");
    if (pieces.size() != 2)
        return false;
    if (pieces[1] == "4")
        return ZR::IsDecimalId(pieces[0]);
    if (pieces[1] != "99999")
        return false;
    const auto rally = SplitView(pieces[0], '|');
    return rally.size() == 3 && ZR::IsDecimalId(rally[0]) && ZR::IsDecimalId(rally[1]) && ZR::IsDecimalId(rally[2]);
}

std::optional<ShareLine> ParseShareLine(std::string_view content)
{
    if (content.starts_with(LINK_OPEN) && content.ends_with(SHARE_CLOSE)) {
        const size_t style = content.find(SHARE_STYLE);
        // The style must end before the closing tags begin, or the caption length below would wrap
        // around as an unsigned number. An empty caption passes.
        if (style != std::string_view::npos && style + SHARE_STYLE.size() <= content.size() - SHARE_CLOSE.size()) {
            ShareLine line;
            line.target = content.substr(LINK_OPEN.size(), style - LINK_OPEN.size());
            line.caption = content.substr(style + SHARE_STYLE.size(), content.size() - SHARE_CLOSE.size() - style - SHARE_STYLE.size());
            // A target that fails here is not refused yet; the text is still tried in the
            // right-to-left form.
            if (IsShareTarget(line.target))
                return line;
        }
    }
    // Right to left: "<caption> [url=<target>][u][9d1e0c] ", closed or not.
    std::string_view rest = content;
    if (rest.ends_with(SHARE_CLOSE))
        rest.remove_suffix(SHARE_CLOSE.size());
    const std::string tail = std::string(SHARE_STYLE) + " ";
    // Searches from the end, so a caption that itself contains " [url=" stays whole. "report
    // [url=15*4][u][9d1e0c] " gives the caption "report" and the target "15*4".
    const size_t open = rest.rfind(std::string(" ") + std::string(LINK_OPEN));
    if (open == std::string_view::npos || !rest.ends_with(tail))
        return std::nullopt;
    const size_t targetAt = open + 1 + LINK_OPEN.size();
    if (targetAt + tail.size() > rest.size())
        return std::nullopt;
    ShareLine line;
    line.target = rest.substr(targetAt, rest.size() - tail.size() - targetAt);
    line.caption = rest.substr(0, open);
    line.captionFirst = true;
    if (!IsShareTarget(line.target))
        return std::nullopt;
    return line;
}

std::string Compose(const ZR::OutsideText& content, bool shareLinks)
{
    if (shareLinks) {
        if (const auto share = ParseShareLine(content.Raw())) {
            // The caption is the sender's text and is escaped again. The target goes in unescaped,
            // which is acceptable only because IsShareTarget limits it to decimal ids, fixed kinds
            // and separators.
            const std::string caption = LinkCoordinates(ZR::OutsideText(share->caption).Markup());
            const std::string open = std::string(LINK_OPEN) + share->target + std::string(SHARE_STYLE);
            if (share->captionFirst)
                return caption + " " + open + " " + std::string(SHARE_CLOSE);
            return open + caption + std::string(SHARE_CLOSE);
        }
    }
    return LinkCoordinates(content.Markup());
}

bool IsCoordInKingdom(int32_t x, int32_t y) { return ZRClient::MapCellVO::IsInKingdom(x, y, ZRGameVO::kid); }

// The result says whether the target was a coordinate link, not whether the map opened: a refused
// one also returns true, so the caller does not try it as another kind.
bool OpenCoordLink(std::string_view target)
{
    if (!target.starts_with(Utils::COORD_LINK_MARKER))
        return false;
    const auto pieces = SplitView(target, '*');
    const auto x = pieces.size() == 3 ? ParseIntText<int32_t>(pieces[1]) : std::nullopt;
    const auto y = pieces.size() == 3 ? ParseIntText<int32_t>(pieces[2]) : std::nullopt;
    // Checked again at the tap, against the kingdom of that moment and not the one in force when
    // the row was composed.
    if (!x || !y || !IsCoordInKingdom(*x, *y)) {
        // The target is the sender's text: it stays out of the log.
        ZRLog::PrintfWarning("ChatLineMarkup: a map link outside kingdom " + std::to_string(ZRGameVO::kid) + " was not followed");
        return true;
    }
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(*x, *y, -1, true, nullptr);
    return true;
}

}
