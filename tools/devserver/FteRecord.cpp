/*
 * Keeps one step number per user: Note reads it from the requests that save it, and Apply writes
 * it into later replies. The map is the whole state, so a save shows in a reply only if Note ran
 * before Apply.
 */
#include "tools/devserver/FteRecord.h"
#include <boost/json.hpp>

namespace devserver {

namespace json = boost::json;

void FteRecord::Note(int32_t userId, int32_t cmd, const std::string& requestBody)
{
    if (cmd == SAVE_FTE_COMPLETE) {
        m_steps[userId] = COMPLETE;
        return;
    }
    if (cmd != SAVE_FTE_STEP)
        return;
    boost::system::error_code ec;
    const json::value body = json::parse(requestBody, ec);
    const json::value* step = !ec && body.is_object() ? body.as_object().if_contains("step") : nullptr;
    // The last save wins, even when it is lower: a completion (100) followed by a step of 30
    // leaves 30.
    if (step && step->is_int64() && step->as_int64() >= 0 && step->as_int64() <= COMPLETE)
        m_steps[userId] = static_cast<int32_t>(step->as_int64());
}

std::string FteRecord::Apply(int32_t userId, int32_t cmd, std::string reply) const
{
    const auto saved = m_steps.find(userId);
    if (saved == m_steps.end() || (cmd != PLAYER_CONFIG && cmd != SAVE_FTE_STEP && cmd != SAVE_FTE_COMPLETE))
        return reply;
    boost::system::error_code ec;
    json::value body = json::parse(reply, ec);
    if (ec || !body.is_object())
        return reply;
    // The completion's reply carries the configuration under a name of its own.
    json::value* config = &body;
    if (cmd == SAVE_FTE_COMPLETE) {
        config = body.as_object().if_contains("player_config");
        if (!config || !config->is_object())
            return reply;
    }
    // Adds the field or overwrites it: with 40 saved, "fte_step":0 goes out as 40.
    config->as_object()["fte_step"] = saved->second;
    return json::serialize(body);
}

}
