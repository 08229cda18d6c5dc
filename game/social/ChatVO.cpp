/*
 * Copies a server line's fields into the record the views hold, adding the channel number and tag
 * the caller chose.
 */
#include "game/social/ChatVO.h"
#include "net/records/PushRecords.h"
#include <utility>

namespace ZRView {

ChatVO::ChatVO(const ZRServer::ChatServerVO& line, int32_t type, std::string allianceName)
    : player_id(line.player_id), player_name(line.player_name), msg(line.msg), avatar(line.avatar), vip_level(line.vip_level),
      time(line.time), chatType(type), alliance_name(std::move(allianceName))
{
}

}
