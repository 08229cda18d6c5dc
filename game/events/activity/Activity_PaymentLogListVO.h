#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "game/events/activity/Activity_PaymentRewardViewVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The ranking logs of the past runs of an activity.
namespace ZRClient {

// One display row of a log: a title row (titleName only), a kingdom row (isKingdom,
// order, name) or a ranked player or alliance from the server.
struct Activity_PaymentLogSubVO : ZRClientVO {
    int32_t order { 0 };
    int64_t p_id { 0 };
    ZR::OutsideText name, alliance_tag;
    // Reward counts by item id text, in the order the server sent them.
    std::vector<std::pair<std::string, int32_t>> items;
    int32_t world { 0 };
    std::string titleName;
    bool isKingdom { false };

    // " #" + world; empty for world 0.
    std::string world_name() const;
    // "(tag)" (for a tag) + name + world_name, as label markup: tag and name escaped.
    std::string title_name() const;
    // One view: the place as notice, one {item id, count} per item (a key that is no
    // number is skipped).
    std::vector<ZRView::Activity_PaymentRewardViewVO> rewards() const;
};

// One past run of an activity; type is the event_type the log was asked for.
struct Activity_PaymentLogVO : ZRClientVO {
    std::vector<Activity_PaymentLogSubVO> list;
    int64_t id { 0 };
    int32_t event_date { 0 }, start_time { 0 }, end_time { 0 }, cur_stage { 0 }, total_stage { 0 };
    // Kingdom ids in rank order.
    std::vector<int32_t> world_rank;
    int32_t type { 0 };

    // UTC "yyyy-MM-dd HH:mm:ss".
    std::string StartTime() const;
    std::string EndTime() const;
    // Once the ranking rows are in: the kingdom title and rows, then the lord (types 1
    // and 3) or alliance title in front of them. A list with a title in front is left.
    void insertAllRankData();
    // Kingdoms 1 to n and their title in front; nothing without ranked kingdoms.
    void insertKingdomRankData();
    // "<kingdom> 12 #12".
    static std::string getKingdomName(int32_t kingdom);
};

struct Activity_PaymentLogListVO : ZRClientVO {
    std::vector<Activity_PaymentLogVO> list;
};

using PaymentLogListPtr = std::shared_ptr<Activity_PaymentLogListVO>;

}
