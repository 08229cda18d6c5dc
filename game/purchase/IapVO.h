#pragma once
#include "content/tables/ItemTables.h"
#include "core/records/ZRClientVO.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZRClient {

// One pack offered for real money. Its name, gold, limit and rewards always come from its
// own row; the iap id, the store product and the choosable reward follow the option
// chosen of a grouped pack.
struct IapVO : ZRClientVO {
    ::IapGDS _iapGds;
    int32_t _extra_gold { 0 };
    int32_t _boughtCount { 0 };
    // A grouped pack's options; none otherwise.
    std::optional<std::vector<::IapGDS>> _groups;
    int32_t _groupIndex { 0 };
    // Unix seconds of the next refresh; -1 for none.
    int32_t _nextRefreshTime { -1 };
    int32_t _id { 0 };
    bool isShowComplete { false };
    mutable std::optional<RewardList> _gifts;

    IapVO() = default;
    // Out of line: inlined, GCC 12 at -O1 takes moving an empty group list for a read of
    // uninitialised memory.
    IapVO(int32_t id, int32_t extraGold, int32_t boughtCount, ::IapGDS gds, int32_t refreshTime, std::optional<std::vector<::IapGDS>> groups);

    int32_t Id() const { return _id; }
    void Id(int32_t id) { _id = id; }
    int32_t NextRefreshTime() const { return _nextRefreshTime; }
    // The current row: the chosen option of a grouped pack (an index past the options
    // falls back to the first), else the own row.
    const ::IapGDS& IapGDS();
    int32_t IapId() { return IapGDS().iap_id; }
    std::string Name() const;
    std::string Desc() const;
    int32_t GroupID() const { return _iapGds.group_id; }
    const std::optional<std::vector<::IapGDS>>& Groups() const { return _groups; }
    int32_t GroupIndex() const { return _groupIndex; }
    void GroupIndex(int32_t index) { _groupIndex = index; }
    int32_t Gold() const { return _iapGds.iap_gold + _extra_gold; }
    int32_t ExtraGold() const { return _extra_gold; }
    int32_t LimitLeft() const { return _iapGds.iap_limit - _boughtCount; }
    int32_t BoughtCount() const { return _boughtCount; }
    const RewardList& gifts() const;
    std::optional<RewardList> RewardChoose();
};
using IapPtr = std::shared_ptr<IapVO>;

}
