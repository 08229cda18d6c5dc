#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A mail of a private conversation, or the player's copy of a message to the whole alliance.
class PrivateContent final : public MessageContentVO { };

}
