/*
 * Reads a record's content and reward texts so that bad input ends in a defined default, and
 * derives its time values.
 */
#include "game/social/mail/MessageContentVO.h"
#include "core/json/JsonUtil.h"
#include "core/time/Settings.h"
#include "core/utils/TimeText.h"
#include <exception>

namespace ZRClient {

void MessageContentVO::content(const std::string& text)
{
    m_content = text;
    bool parsed = false;
    try {
        parsed = ParseContent(text);
    } catch (const std::exception&) {
        parsed = false;
    }
    m_parseFail = !parsed;
    if (m_parseFail)
        ParseFail();
}

void MessageContentVO::reward(const std::string& text)
{
    m_rewards.clear();
    if (text.empty())
        return;
    // A failed read may have filled part of the map, so it is emptied again and hasReward() stays
    // false.
    if (!JsonUtil::FillObject(text, m_rewards, "mail " + std::to_string(id) + " rewards"))
        m_rewards.clear();
}

std::string MessageContentVO::formatTime() const { return Utils::FormatTime(created_at); }

// Widened before subtracting; a life_time of 5000 at server time 5060 gives -60.
int64_t MessageContentVO::LeftTime() const { return int64_t { life_time } - Settings::ServerTime(); }

}
