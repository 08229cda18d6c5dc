#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A report of an attack on a view tower, or of its destruction.
class MapTowerContent final : public MessageContentVO { };

}
