#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A report of the player's troops residing on a map cell.
class ResideContent final : public MessageContentVO { };

}
