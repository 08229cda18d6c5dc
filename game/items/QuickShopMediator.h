#pragma once
#include "game/items/QuickShopVO.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

class QuickShop;

// Works out what is missing and its price, keeps the page up to date with the holdings
// and the job's countdown, and pays: the job finished at once, or the caller's callback
// with the gold of the shortage.
class QuickShopMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "QuickShopMediator";
    explicit QuickShopMediator(const std::shared_ptr<QuickShop>& view);

    ZRView::QuickShopPtr quickshopVO;

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void UpdateData();
    // The job's gold for its time left; 0 without a job.
    float CostTimeGold() const;
    // The store price of each missing item; an item not sold costs 0.
    int32_t CostItemGold() const;
    float CostResGold() const;
    void BuyHandler();
    void ResourceChange() { UpdateData(); }
    void UpdateWorker() { UpdateData(); }

private:
    std::shared_ptr<QuickShop> View() const;
    void UpdateDesc(QuickShop& view) const;
};
