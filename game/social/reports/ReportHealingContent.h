#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A healing report: troops healed and troops that died.
class ReportHealingContent final : public MessageContentVO { };

}
