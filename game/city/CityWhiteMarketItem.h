#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "net/records/ItemRecords.h"
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class TweenRotation;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}

// One good of the peddler: a stack of one item for gold or for a resource, with its
// discount, count and purchase limit.
class CityWhiteMarketItem final : public engine::Cloneable<CityWhiteMarketItem> {
public:
    static constexpr int32_t REWARD_RESOURCE = 2;
    static constexpr int32_t RESOURCE_GOLD = 6;
    static constexpr int PROMO_EXTRA_WIDTH = 28;
    static constexpr float PROMO_X = 55;
    static constexpr int NUMBER_EXTRA_WIDTH = 18;

    engine::Weak<engine::SceneObject> itemGroup, promo;
    engine::Weak<engine::UISprite> icoPromo;
    engine::Weak<engine::UILabel> lblPromo;
    engine::Weak<engine::UITexture> icoItem;
    engine::Weak<engine::SceneObject> number;
    engine::Weak<engine::UILabel> lblNumber;
    engine::Weak<engine::UISprite> spNumberBG;
    engine::Weak<engine::SceneObject> bg;
    engine::Weak<engine::UITexture> icoQuality;
    engine::Weak<engine::SceneObject> btnGoldGroup;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::UILabel> lblPrice, lblResPrice;
    engine::Weak<engine::SceneObject> btnExchangeGroup;
    engine::Weak<engine::UISprite> icoRes;
    engine::Weak<engine::UILabel> lblResCount;
    engine::Weak<engine::SceneObject> goSold;
    engine::Weak<engine::UILabel> lblSold;
    std::optional<ZRServer::PeddlerItem> vo;
    engine::Weak<engine::UIButton> btnExchange;
    std::vector<std::vector<int32_t>> priceArr, rewardArr;
    ItemPtr itemVO;
    engine::Weak<engine::TweenRotation> rotation;

    void SetData(const ZRServer::PeddlerItem& good);
    void SetBuyInfo();
    // Sold out once the bought count reaches the limit.
    void setExchange();
    void OnClickExchange();
    void ShowTooltip();
    // The renewal's turn: looping while it runs, then once more to finish the turn.
    void StartSpin();
    void StopSpin();

    std::string_view TypeName() const override { return "CityWhiteMarketItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
