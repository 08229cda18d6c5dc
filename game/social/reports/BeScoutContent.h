#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// The notice that another player scouted the player.
class BeScoutContent final : public MessageContentVO { };

}
