#pragma once
#include "core/records/ZRViewVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRServer {
struct ChatServerVO;
}

namespace ZRView {

// One chat line of a channel as the chat views show it. The alliance name is the
// sender's tag on kingdom and cross-kingdom lines, empty on alliance lines and events.
struct ChatVO : ZRViewVO {
    int32_t player_id { 0 };
    std::string player_name, msg;
    int32_t avatar { 0 }, vip_level { 0 }, time { 0 };
    int32_t chatType { 0 };
    std::string alliance_name;

    ChatVO(const ZRServer::ChatServerVO& line, int32_t chatType, std::string allianceName);
};

using ChatList = std::vector<std::shared_ptr<ChatVO>>;

}
