#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A report of a resource help between two players.
class TransportContent final : public MessageContentVO { };

}
