#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// Troops sent back because the throne or an alliance building had no room.
class ReportTroopCapacityContent final : public MessageContentVO { };

}
