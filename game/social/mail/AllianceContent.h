#pragma once
#include "game/social/mail/MessageContentVO.h"
#include <cstdint>

namespace ZRClient {

// An alliance notice: an invitation to join, a rejected application or a removal.
class AllianceContent final : public MessageContentVO {
public:
    struct Details {
        int64_t invite_id { 0 };
    };
    Details details;
};

}
