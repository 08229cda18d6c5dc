#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
}
class MapMerchantItemVO;
class RewardListItem;

// A row of the elite shop: one or two items asked in exchange, the good offered, what is
// left of it, and the exchange button (the caption label's nearest parent button).
class CityBlackMarketItem final : public engine::Cloneable<CityBlackMarketItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "CityBlackMarketItem";
    static constexpr std::string_view SHORT_COLOR = "[9D1E00]";
    static constexpr std::string_view HELD_COLOR = "[242217]";

    // The good and the world position of its icon.
    HandlerList<const std::shared_ptr<MapMerchantItemVO>&, engine::Vector3> clickHandler;
    engine::Weak<engine::UILabel> lblStatus, lblLeftCount;
    engine::Weak<RewardListItem> resItem1, resItem2, desItem;
    engine::Weak<engine::SceneObject> bg;
    std::shared_ptr<MapMerchantItemVO> vo;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::shared_ptr<MapMerchantItemVO>& good, int index);
    // Once a listener is hooked: the button goes off at once, so a second tap sends nothing.
    void OnClickExchange();
    std::shared_ptr<engine::UIButton> ExchangeButton() const;

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "CityBlackMarketItem"; }
    bool WantsUpdate() const override { return false; }

private:
    // The price row's reward and its held/needed label; true when the player holds too few.
    bool ShowPrice(RewardListItem& row, size_t price);
    void Finish(const std::string& captionKey, int index);
};
