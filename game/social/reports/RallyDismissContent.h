#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// The notice that a rally the player joined was dismissed.
class RallyDismissContent final : public MessageContentVO { };

}
