#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A system mail: an announcement, an event's result or a compensation, often with rewards.
class NewsContent final : public MessageContentVO { };

}
