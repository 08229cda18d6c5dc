#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A scout report: what the player's scouts saw at their target.
class ScoutContent final : public MessageContentVO { };

}
