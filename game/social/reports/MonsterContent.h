#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A report of an attack on a monster.
class MonsterContent final : public MessageContentVO { };

}
