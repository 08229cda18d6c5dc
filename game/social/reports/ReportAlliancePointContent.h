#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// The player was appointed to an alliance title or removed from it.
class ReportAlliancePointContent final : public MessageContentVO { };

}
