#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace ZRClient {

// One mail or report the client holds, with the columns of the local mail table. The
// kinds of mail (MessageContentFactory) parse their content text in records of their own
// and answer the list's icon, head picture and lines; this base keeps the text as set.
class MessageContentVO : public ZRClientVO {
public:
    virtual ~MessageContentVO() = default;

    int64_t id { 0 };
    int32_t kid { 0 };
    int64_t type { 0 };
    int32_t rewardid { 0 };
    int32_t to_id { 0 };
    ZR::OutsideText to_name;
    std::string to_icon;
    int32_t from_id { 0 };
    ZR::OutsideText from_name;
    std::string from_icon;
    int32_t created_at { 0 }, life_time { 0 }, reward_time { 0 }, status { 0 };

    // The title, summary title and summary are label markup: a player's words in them are
    // escaped, the client's and the server's own markup kept.
    virtual std::string title() const { return m_title; }
    virtual void title(std::string text) { m_title = std::move(text); }
    virtual std::string msgIco() const { return {}; }
    virtual std::string headbg() const { return m_headbg; }
    virtual void headbg(std::string name) { m_headbg = std::move(name); }
    virtual std::string SummaryTitle() const { return from_name.Markup(); }
    virtual std::string summary() const { return title(); }

    // Parses the text (ParseContent); a failure, reported or thrown, sets parseFail and
    // calls ParseFail. Nothing leaves it.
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
    // The "time ago" of created_at.
    std::string formatTime() const;
    // Seconds until the rewards can no longer be collected; negative once that is over.
    int64_t LeftTime() const;

protected:
    // False (or an exception) when the text cannot be read: the kind then shows its empty
    // default, set by ParseFail.
    virtual bool ParseContent(const std::string& /*text*/) { return true; }
    virtual void ParseFail() { }

private:
    std::string m_title, m_headbg, m_content;
    std::map<std::string, int32_t> m_rewards;
    bool m_parseFail { false };
};

using MessageContentPtr = std::shared_ptr<MessageContentVO>;

}
