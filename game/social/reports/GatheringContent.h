#pragma once
#include "game/social/mail/MessageContentVO.h"

namespace ZRClient {

// A gathering report: what a march brought home from a resource site.
class GatheringContent final : public MessageContentVO { };

}
