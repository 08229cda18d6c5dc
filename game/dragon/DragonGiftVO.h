#pragma once
#include "content/csv/ListCell.h"
#include "content/records/DragonGiftRecords.h"
#include "core/records/ZRClientVO.h"
#include "game/dragon/DragonVO.h"
#include "game/items/ItemVO.h"
#include <cstdint>
#include <memory>
#include <vector>

// One day of a seven-day pack: its rewards and how the day stands.
struct DragonRewardItem {
    int32_t day { 0 };
    std::vector<ItemPtr> items;
    DragonRewardItemStatus status { DragonRewardItemStatus::PENDING };

    // Each [kind, item id, count] appended as an item of that id and count; shorter
    // entries are skipped, logged.
    void SetReward(const IntArrays& rewards);
};

// The seven-day reward pack of one dragon type. Its days, once made, keep their day
// and rewards; each reply sets only how they stand, from the dragon's own list.
class DragonGiftVO final : public ZRClientVO {
public:
    DragonGiftVO() = default;
    DragonGiftVO(std::shared_ptr<DragonVO> dragon, const ZRServer::DragonSevenDaysReward& info) { Seed(std::move(dragon), info); }
    void Seed(std::shared_ptr<DragonVO> dragon, const ZRServer::DragonSevenDaysReward& info);

    const std::vector<std::shared_ptr<DragonRewardItem>>& itemList() const { return _items; }
    const std::vector<IapGDS>& iapList() const { return iap_cfg; }
    int32_t day() const { return _day; }
    bool canClaim() const { return true; }
    // The pack's offer; null when the reply had none.
    const IapGDS* iapGDS() const { return iap_cfg.empty() ? nullptr : &iap_cfg.front(); }
    int32_t iapID() const { return iap_cfg.empty() ? 0 : iap_cfg.front().iap_id; }

    std::vector<std::shared_ptr<DragonRewardItem>> _items;
    std::vector<IapGDS> iap_cfg;
    // The last day claimable or claimed.
    int32_t _day { 0 };
    std::shared_ptr<DragonVO> dragon;
};
