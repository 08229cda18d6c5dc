#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}
namespace ZRClient {
class MapCellVO;
}

// The price of the next alliance flag, in alliance points or in gold, and the two ways
// to pay it before the flag is placed on its cell.
class AllianceTerritoryFlagBuyWindow final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_TERRITORY_FLAG_BUY_WINDOW_CONTENT;
    // Each icon and its number, centred side by side.
    static constexpr int32_t PRICE_WIDTH = 220;
    static constexpr int32_t PRICE_GAP = 5;

    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblPointDesc;
    engine::Weak<engine::UILabel> lblPointNumber;
    engine::Weak<engine::UILabel> lblGoldDesc;
    engine::Weak<engine::UILabel> lblGoldNumber;
    engine::Weak<engine::UISprite> icoPoint;
    engine::Weak<engine::UISprite> icoGold;
    engine::Weak<engine::UIButton> btnPoint;
    int32_t needGold { 0 };

    std::function<void()> OnBuyWithPointHandler;
    std::function<void()> OnBuyWithGoldHandler;

    void SetData(int32_t flagNumber, int32_t point, int32_t ownPoint, int32_t gold);
    void OnClickPoint();
    // Short of gold, the purchase view opens and this window hides.
    void OnClickGold();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryFlagBuyWindow"; }
    bool WantsUpdate() const override { return false; }
};

class AllianceTerritoryFlagBuyWindowMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryFlagBuyWindowMediator";
    explicit AllianceTerritoryFlagBuyWindowMediator(const std::shared_ptr<AllianceTerritoryFlagBuyWindow>& view)
        : ZRContentMediator(NAME, view), m_view(view) { }

    // Run right after the request goes out, and when its reply arrives.
    std::function<void()> callback;
    std::function<void()> buyCallback;
    ZRClient::AllianceBuildingPtr vo;
    std::shared_ptr<ZRClient::MapCellVO> mapcell;

    void OnRegister() override;
    void OnRemove() override;
    // {"callback", "buyok", "vo", "place"}; an entry of another type counts as absent.
    void OnCreate(const std::any& data) override;

    // The two prices of the flag of that number; 0 and 0 without its row.
    struct Price {
        int32_t point { 0 };
        int32_t gold { 0 };
    };
    static Price PriceOf(int32_t flagNumber);

private:
    void Buy(bool useGold);
    engine::Weak<AllianceTerritoryFlagBuyWindow> m_view;
};
