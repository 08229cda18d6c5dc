#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISlider;
}
namespace ZRClient {
class MapCellVO;
}
class RewardListItem;

// A merchant station's income: how often it pays, the fixed and random rewards of one
// payment, its phase countdown, and whether the player camps within its area.
class MerchantStationIncomeView final : public ZRContent {
public:
    engine::Weak<engine::UILabel> tip, simgleTime, nextTime, remainTime, incomesTitle, randomsTitle;
    engine::Weak<engine::UISlider> remainPercent;
    engine::Weak<engine::UIGrid> incomesParent, randomsParent;
    std::vector<engine::Weak<RewardListItem>> incomes, randoms;
    std::shared_ptr<ZRClient::MapCellVO> vo;

    void setData(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    void refreshTime();
    // A residing march of the player ends within the station's area.
    bool IsCamping() const;

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MerchantStationIncomeView"; }
    bool WantsUpdate() const override { return false; }
};

class MerchantStationIncomeViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MerchantStationIncomeViewMediator";
    explicit MerchantStationIncomeViewMediator(const std::shared_ptr<MerchantStationIncomeView>& view) : ZRContentMediator(NAME, view) { }

    // Data that is no cell leaves the page as it is.
    void OnCreate(const std::any& data) override;
};
