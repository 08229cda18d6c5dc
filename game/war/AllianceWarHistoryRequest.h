#pragma once
#include "game/war/AlianceWarHistoryItemVO.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace ZRServer {
struct AllianceWarHistoryListVO;
}

// The alliance's war history request, page by page, as the history page's rows: the
// alliance model's history call, kept beside the war views.
struct AllianceWarHistoryRequest final {
    using Callback = std::function<void(int64_t min_his_id, const std::vector<AlianceWarHistoryItemVO>& rows)>;
    // The page before his_id (0: the first) and the reply's min_his_id; nothing is asked
    // without a callback.
    static void GetWarHistoryList(int64_t his_id, Callback callback);
    static std::vector<AlianceWarHistoryItemVO> WarHistoryRows(const ZRServer::AllianceWarHistoryListVO& reply);
};
