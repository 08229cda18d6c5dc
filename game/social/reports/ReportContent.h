#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A battle report, against players (PVP_REPORT) or barbarian camps (PVE_REPORT).
class ReportContent final : public MessageContentVO { };

}
