#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// What a stay at a merchant station on the map yielded.
class MerchantStationContent final : public MessageContentVO { };

}
