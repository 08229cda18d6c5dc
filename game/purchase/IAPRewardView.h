#pragma once
#include "engine/SceneObject.h"
#include "game/purchase/IapVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class IAPRewardItem;

// Everything one pack gives, its prices, gold and bonus and the time left of its sale,
// with a buy button; after a confirmed purchase the same page congratulates and lists
// what was received ("iaprewardview_content").
class IAPRewardView final : public BaseListView {
public:
    engine::Weak<engine::UILabel> titleLabel;
    // The comparison price; its parent is the buy button, with the "black_line" sprite.
    engine::Weak<engine::UILabel> buyLabel;
    engine::Weak<engine::UILabel> goldLabel;
    engine::Weak<engine::UILabel> timeLabel;
    engine::Weak<engine::UILabel> priceLabel;
    engine::Weak<engine::UILabel> extraRewardLabel;
    engine::Weak<engine::UILabel> youReceivedLabel;
    engine::Weak<engine::UILabel> confirmLabel;
    engine::Weak<engine::SceneObject> receivedGroup;
    ZRClient::IapPtr iapVO;
    std::vector<std::vector<int32_t>> rewardDatas;
    int32_t optionCount { 0 };

    void initData(const ZRClient::IapPtr& pack);
    void clearData() override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;
    void setItem(IAPRewardItem& tile, int index, bool isOption);
    void OnClickPaymentBuy();
    void OnClickConfirmButton();
    void refreshToNextHourTime();

    std::string_view TypeName() const override { return "IAPRewardView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    bool m_labelsSet { false };
};

class IAPRewardViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "IAPRewardViewMediator";
    explicit IAPRewardViewMediator(const std::shared_ptr<IAPRewardView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // data: the pack (an IapPtr); anything else leaves the page as it is.
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<IAPRewardView> m_view;
};
