#pragma once
#include "core/records/ZRClientVO.h"

namespace ZRClient {

// Sent invitations are kept nowhere; the record holds nothing.
struct AllianceInvite : ZRClientVO { };

}
