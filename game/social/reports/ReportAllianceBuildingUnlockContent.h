#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// An alliance building type was unlocked.
class ReportAllianceBuildingUnlockContent final : public MessageContentVO { };

}
