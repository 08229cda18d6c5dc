#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// An alliance building was destroyed.
class ReportAllianceBuildingDestroyContent final : public MessageContentVO { };

}
