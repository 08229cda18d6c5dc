#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// An alliance notice: an invitation to join, a rejected application or a removal.
class AllianceContent final : public MessageContentVO { };

}
