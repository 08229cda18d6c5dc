/*
 * Turns map coordinates in a chat line into clickable links, takes link addresses and tagged tails
 * back out of text, and holds back repeated messages. Link building pulls matches one at a time
 * from a regex walk and copies the text between them unchanged. The walk and its matches are views
 * into the caller's line, so that line must stay alive and unmodified until the link text is
 * built. The repeat limit keeps its state in ZRGameVO, shared by all callers.
 */
#include "core/text/ChatText.h"
#include "core/time/Settings.h"
#include "core/records/ZRGameVO.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/IToasterProxy.h"
#include "core/services/Service.h"
#include "core/text/Regex.h"
#include "core/utils/Translate.h"
#include <algorithm>
#include <utility>

namespace Utils {

CoordMatches::CoordMatches(std::string_view content)
{
    // Compiled once and held until the process ends, because the walk keeps only a bare pointer to
    // the Regex. If the pattern fails to compile, m_walk stays empty and Next() reports no
    // matches.
    static const auto pattern = ZR::Regex::Compile(COORD_PATTERN);
    if (pattern)
        m_walk.emplace(pattern->FindAll(content));
}

std::optional<CoordMatch> CoordMatches::Next()
{
    while (m_walk && m_walk->Next()) {
        const auto x = m_walk->Group(1), separator = m_walk->Group(2), y = m_walk->Group(3);
        if (x && separator && y)
            return CoordMatch { m_walk->Offset(), m_walk->Length(), *x, *separator, *y };
    }
    return std::nullopt;
}

CoordMatches FindCoordMatches(std::string_view content) { return CoordMatches(content); }

std::string CreateCoordURL(CoordMatches collection, std::string_view content, const std::function<bool(const CoordMatch&)>& keep)
{
    constexpr std::string_view OPEN = "[url=", STYLE = "][u][00519d]", CLOSE = "[-][/u][/url]";
    std::string out;
    size_t at = 0;
    while (const auto m = collection.Next()) {
        // The offset is checked against the content size before the subtraction, which would
        // otherwise wrap around. A match starting before `at` overlaps text already copied. A
        // skipped match leaves `at` alone, so its text is copied later as plain text.
        if (m->offset < at || m->offset > content.size() || m->length > content.size() - m->offset || (keep && !keep(*m)))
            continue;
        const size_t end = m->offset + m->length;
        // The 2 counts the two "*" separators.
        const size_t needed = out.size() + (m->offset - at) + OPEN.size() + COORD_LINK_MARKER.size() + m->x.size() + m->y.size() + 2 + STYLE.size()
            + m->length + CLOSE.size();
        if (needed > out.capacity()) {
            // Room for the rest of the line at the links' rate so far (the first link: for
            // the line and itself): a line full of coordinates grows once or twice, not at
            // every doubling.
            const size_t rest = content.size() - end;
            // For example, 640 bytes needed after the first 100 bytes of a 1000-byte line predicts
            // 6400 for the whole line.
            const size_t atRate = out.empty() ? 0 : static_cast<size_t>(static_cast<double>(needed) / static_cast<double>(std::max<size_t>(end, 1)) * static_cast<double>(content.size()));
            out.reserve(std::max({ needed + rest, atRate, 2 * out.capacity() }));
        }
        out.append(content.substr(at, m->offset - at));
        out.append(OPEN).append(COORD_LINK_MARKER).append("*").append(m->x).append("*").append(m->y).append(STYLE);
        out.append(content.substr(m->offset, m->length));
        out.append(CLOSE);
        at = end;
    }
    out.append(content.substr(at));
    return out;
}

std::string GetUrlFromText(std::string_view text)
{
    const size_t open = text.rfind("[url=");
    if (open == std::string_view::npos)
        return std::string();
    const size_t start = open + 5;
    const size_t close = text.find(']', start);
    if (close == std::string_view::npos)
        return std::string();
    return std::string(text.substr(start, close - start));
}

std::string GetTagFromContent(std::string_view tag, std::string& content)
{
    if (tag.empty())
        return std::string();
    const size_t at = content.rfind(tag);
    if (at == std::string::npos)
        return std::string();
    std::string after = content.substr(at + tag.size());
    // Cut only after the tail has been copied out: "a|b|c" with the tag "|" returns "c" and leaves
    // "a|b".
    content.resize(at);
    return after;
}

bool CheckChatFrequency(std::string_view inputStr)
{
    const int32_t now = Settings::ServerTime();
    const auto config = Service<IGameConfigGDS>::Get();
    const int64_t wait = config ? config->chat_wait_time() : 5;
    // The wait is inclusive: with a wait of 5, a message let through at 100 is blocked at 105 and
    // passes at 106. A blocked try does not restart the wait, and a different message replaces the
    // remembered one.
    if (ZRGameVO::global_chat_history && *ZRGameVO::global_chat_history == inputStr
        && static_cast<int64_t>(now) - ZRGameVO::global_chat_wait_time <= wait) {
        if (const auto toaster = IToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.chat.cd"), "common_tanhao", 0);
        return true;
    }
    ZRGameVO::global_chat_history = std::string(inputStr);
    ZRGameVO::global_chat_wait_time = now;
    return false;
}

}
