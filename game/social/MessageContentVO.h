#pragma once
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace ZRClient {

// One mail or report the client holds, with the columns of the local mail table. The
// kinds of mail parse their content text in records of their own (ParseContent); this
// base keeps the text as set.
class MessageContentVO : public ZRClientVO {
public:
    // Types above it are private conversations: the type is the conversation's relation id.
    static constexpr int64_t MIN_PM_RELATION_ID = 9999999999;
    static constexpr int64_t PRIVATE = 6;
    // The content kind of a stored type: the type, or PRIVATE for a conversation's.
    static int64_t ContentKind(int64_t type) { return type > MIN_PM_RELATION_ID ? PRIVATE : type; }

    virtual ~MessageContentVO() = default;

    int64_t id { 0 };
    int32_t kid { 0 };
    int64_t type { 0 };
    int32_t rewardid { 0 };
    int32_t to_id { 0 };
    std::string to_name, to_icon;
    int32_t from_id { 0 };
    std::string from_name, from_icon;
    int32_t created_at { 0 }, life_time { 0 }, reward_time { 0 }, status { 0 };

    virtual std::string title() const { return m_title; }
    virtual void title(std::string text) { m_title = std::move(text); }
    virtual std::string msgIco() const { return {}; }
    virtual std::string headbg() const { return m_headbg; }
    virtual void headbg(std::string name) { m_headbg = std::move(name); }
    virtual std::string SummaryTitle() const { return from_name; }
    virtual std::string summary() const { return title(); }

    // Parses the text (ParseContent); a failure sets parseFail and calls ParseFail.
    void content(const std::string& text);
    const std::string& contentText() const { return m_content; }
    // The rewards as stored: a JSON object of item id text to count; empty text none.
    // Text of any other shape gives no rewards (logged).
    void reward(const std::string& text);
    const std::map<std::string, int32_t>& reward_list() const { return m_rewards; }
    bool hasReward() const { return !m_rewards.empty(); }
    bool hasCollect() const { return reward_time > 0; }
    bool isNew() const { return status == 0; }
    bool parseFail() const { return m_parseFail; }

protected:
    virtual void ParseContent(const std::string& /*text*/) { }
    virtual void ParseFail() { }

private:
    std::string m_title, m_headbg, m_content;
    std::map<std::string, int32_t> m_rewards;
    bool m_parseFail { false };
};

using MessageContentPtr = std::shared_ptr<MessageContentVO>;

}
