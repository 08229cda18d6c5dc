#pragma once
#include "game/war/AlianceWarHistoryItemVO.h"
#include <cstdint>
#include <vector>

namespace ZRServer {
struct AllianceWarHistoryListVO;
}

// The history page's rows made from a 16130 reply; the alliance model's history call
// (AllianceProxy::GetWarHistoryList) is defined beside them.
struct AllianceWarHistoryRequest final {
    static std::vector<AlianceWarHistoryItemVO> WarHistoryRows(const ZRServer::AllianceWarHistoryListVO& reply);
};
