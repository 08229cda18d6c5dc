/*
 * Stores a mail's texts and parses them, turning failures into state: content keeps its text and
 * raises a flag, while unreadable rewards become an empty list.
 */
#include "game/social/MessageContentVO.h"
#include "core/json/JsonUtil.h"
#include <exception>

namespace ZRClient {

void MessageContentVO::content(const std::string& text)
{
    m_content = text;
    try {
        ParseContent(text);
        m_parseFail = false;
    } catch (const std::exception&) {
        m_parseFail = true;
        ParseFail();
    }
}

void MessageContentVO::reward(const std::string& text)
{
    m_rewards.clear();
    if (text.empty())
        return;
    if (!JsonUtil::FillObject(text, m_rewards, "mail " + std::to_string(id) + " rewards"))
        m_rewards.clear();
}

}
