/*
 * Declares a shop row that works by named timers instead of a frame update. Its scene parts are
 * weak handles that are checked before use, while the good itself is shared, and clicks leave the
 * row through one handler list.
 */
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
class UISprite;
class UITexture;
}
class MapMerchantItemVO;

// One good of the merchant's shop: the item, its badge and limit, and either the time
// until it goes on sale or its price and buy button.
class MapMarketListItem final : public engine::Cloneable<MapMarketListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "MapMarketListItem";
    // Seconds between two steps of the shine.
    static constexpr float EFFECT_PERIOD = 0.033f;
    // Share of a full pass covered by each step, so a smaller value gives a slower and smoother
    // shine.
    static constexpr float EFFECT_STEP = 0.015f;

    engine::Weak<engine::SceneObject> descGroup, itemGroup, promo, limit, btnGoldGroup, btnExchangeGroup;
    engine::Weak<engine::UILabel> lblDesc, lblPromo, lblNumber, lblName, lblLimit, lblPrice, lblOriPrice, lblResCount, lblExchange, lblLeftTime;
    engine::Weak<engine::UISprite> icoPromo, icoLimit, icoGold, icoOriprice, icoRes, icoExchangeItem;
    engine::Weak<engine::UITexture> icoItem, icoQuality, effect;
    engine::Weak<engine::UIButton> btnExchange;
    // Progress of the shine from 0 up to 1, set back to 0 on reaching the end. A rebinding does
    // not reset it.
    float effectTime { 0 };
    // The bound good, null until SetData; handlers that use it return early without one.
    std::shared_ptr<MapMerchantItemVO> vo;
    // The good and the world position of its icon.
    HandlerList<const std::shared_ptr<MapMerchantItemVO>&, engine::Vector3> clickHandler;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void SetData(const std::shared_ptr<MapMerchantItemVO>& good);
    void SetPromoInfo();
    void SetBuyInfo();
    void UpdateTime();
    void UpdateEffects();
    void OnInfo();
    void HideInfo();
    void OnClickExchange();
    void OnClickBuyItems();

    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapMarketListItem"; }
    // The countdown and the shine run through InvokeRepeating, so no update per frame is asked
    // for.
    bool WantsUpdate() const override { return false; }

private:
    engine::Vector3 IconPosition() const;
    void Raise();
};
