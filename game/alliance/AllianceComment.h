#pragma once
#include "core/records/ZRClientVO.h"
#include "game/alliance/AllianceBadgeVO.h"
#include <cstdint>
#include <memory>
#include <string>

namespace ZRClient {

// One comment on an alliance's board as the board shows it. So far the copied fields;
// translation comes with the board view.
struct AllianceComment : ZRClientVO {
    int64_t allianceid { 0 };
    int64_t from_allianceid { 0 };
    AllianceBadgeVO badge;
    std::string content;
    int32_t playerid { 0 };
    std::string from_alliance_tag;
    std::string playername;
    int32_t sendtime { 0 };
    // Its writer is on the reader's block list.
    bool IsInBlackList { false };
    int64_t id { 0 };
};
using AllianceCommentPtr = std::shared_ptr<AllianceComment>;

}
