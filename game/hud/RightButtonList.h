#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
struct IapGDS;

// The HUD's right column of timed shortcuts: the purchase offers, the daily and random
// offers, the event and top-up, the dragon's travel and the watchtower glow. Once a
// second it decides which show, counts their times down and stacks them in two columns;
// nothing shows before the first-time tutorial is complete.
class RightButtonList final : public engine::Cloneable<RightButtonList> {
public:
    static constexpr engine::Color CHEST_UNUSE_COLOR { 0.78f, 0.78f, 0.78f, 1 };
    static constexpr float rightX = -66, topY = 298;
    static constexpr engine::Vector2 layoutSize { 140, 110 };
    static constexpr float REFRESH_DELAY = 1.5f;
    static constexpr std::string_view PLACEHOLDER = "Textures/localbundle/beginner_s";

    engine::Weak<engine::UITexture> iapTexture;
    engine::Weak<engine::UILabel> iapTimeLabel;
    engine::Weak<engine::UITexture> eIapTexture;
    engine::Weak<engine::UILabel> eIapTimeLabel;
    engine::Weak<engine::UISprite> sprEIAPEffect;
    engine::Weak<engine::UILabel> lblThroneWarTip, lblTopUp;
    engine::Weak<engine::UITexture> btnChest;
    engine::Weak<engine::UILabel> lblChestTime;
    engine::Weak<engine::UISprite> sprIAPEffect;
    engine::Weak<engine::UITexture> iapRandomTexture;
    engine::Weak<engine::UILabel> iapRandomLabel;
    engine::Weak<engine::UISprite> sprIAPRandomEffect;
    engine::Weak<engine::UILabel> lblEvaGift;
    engine::Weak<engine::UITexture> btnEvaGift;
    engine::Weak<engine::UILabel> lblEvent;
    engine::Weak<engine::UITexture> btnEvent;
    engine::Weak<engine::UILabel> lblDragonTraval, lblDailyIapTime, lblKVKTime;
    engine::Weak<engine::UIButton> btnDragonEye;
    // The offers whose pictures the offer buttons show; 0 for none.
    int32_t firstIapId { 0 }, secondIapId { 0 }, preIapRandomID { 0 };
    // The watchtower alarm glow.
    engine::Weak<engine::SceneObject> watchTower;
    bool isReserve { false };

    void Layout();
    void SetIapButtonVisible(bool visible);
    void SetEIapButtonVisible(bool visible);
    void SetEventButtonVisible(bool visible);
    void SetTopUpButtonVisible(bool visible);
    void SetDailyIapButtonVisible(bool visible);
    void SetIapRandomButtonVisible(bool visible);
    void SetKVKBbuttonVisible(bool isvisible);
    void SetDragonTravalButtonVisible(bool visible);

    void refreshAllTime();
    // Takes the top offers of the offer list: the first one of type 1 with a picture of
    // its kind, for each button.
    void OnIapChange();
    void timeRefreshIapList();
    void timeRefreshIapRandomList();
    void timeRefreshDailyList();
    // How often each list was asked for again.
    int32_t iapListRefreshes { 0 }, randomListRefreshes { 0 }, dailyListRefreshes { 0 };

    void OnIap();
    void OnEIap();
    void OnIapRandom();
    void OnClickDailyIap();
    void OnOpenEvent();

    void Awake() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "RightButtonList"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshOffer(const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UITexture>& picture,
        const engine::Weak<engine::UISprite>& glow, int32_t shownId);
    void RefreshTopUp();
    void RefreshEvent();
    void RefreshDaily();
    void RefreshDragon();
};
