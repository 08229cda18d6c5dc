#include "core/text/ChatText.h"
#include "core/time/Settings.h"
#include "core/records/ZRGameVO.h"
#include "core/services/IGameConfigGDS.h"
#include "core/services/IToasterProxy.h"
#include "core/services/Service.h"
#include "core/text/Regex.h"
#include "core/utils/Translate.h"
#include <utility>

namespace Utils {

std::vector<CoordMatch> FindCoordMatches(std::string_view content)
{
    static const auto pattern = ZR::Regex::Compile(COORD_PATTERN);
    std::vector<CoordMatch> out;
    if (!pattern)
        return out;
    auto matches = pattern->FindAll(content);
    out.reserve(matches.size());
    for (auto& m : matches) {
        if (m.groups.size() < 4 || !m.groups[1] || !m.groups[2] || !m.groups[3])
            continue;
        out.push_back({ m.offset, m.length, std::move(*m.groups[1]), std::move(*m.groups[2]), std::move(*m.groups[3]) });
    }
    return out;
}

std::string CreateCoordURL(const std::vector<CoordMatch>& collection, std::string_view content)
{
    std::string out;
    // A link's markup, its marker and its coordinates: about 70 bytes.
    out.reserve(content.size() + collection.size() * (COORD_LINK_MARKER.size() + 50));
    size_t at = 0;
    for (const CoordMatch& m : collection) {
        if (m.offset < at || m.offset > content.size() || m.length > content.size() - m.offset)
            continue;
        out.append(content.substr(at, m.offset - at));
        out.append("[url=").append(COORD_LINK_MARKER).append("*").append(m.x).append("*").append(m.y).append("][u][00519d]");
        out.append(content.substr(m.offset, m.length));
        out.append("[-][/u][/url]");
        at = m.offset + m.length;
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
    content.resize(at);
    return after;
}

bool CheckChatFrequency(std::string_view inputStr)
{
    const int32_t now = Settings::ServerTime();
    const auto config = Service<IGameConfigGDS>::Get();
    const int64_t wait = config ? config->chat_wait_time() : 5;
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
