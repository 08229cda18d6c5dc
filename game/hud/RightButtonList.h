#pragma once
#include "core/time/ExpiryRefresh.h"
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
class WatchTowerGlow;

// The HUD's right column of timed shortcuts: the purchase offers, the daily and random
// offers, the login chest and the evaluation gift, the event and top-up, the throne war
// and the cross-kingdom contest sharing one place, the dragon's travel and the watchtower
// glow. Once a second it decides which show, counts their times down, pulses the chest
// and the gift and stacks them in two columns; nothing shows before the first-time
// tutorial is complete.
class RightButtonList final : public engine::Cloneable<RightButtonList> {
public:
    static constexpr engine::Color CHEST_UNUSE_COLOR { 0.78f, 0.78f, 0.78f, 1 };
    static constexpr float rightX = -66, topY = 298;
    static constexpr engine::Vector2 layoutSize { 140, 110 };
    static constexpr float REFRESH_DELAY = 1.5f;
    // The throne and contest labels trade places: the first fade after this, then every period.
    static constexpr float WAR_EFFECT_DELAY = 6, WAR_EFFECT_PERIOD = 7, WAR_FADE_STEP = 0.1f;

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
    int32_t preIapID { 0 }, preEIapID { 0 }, preIapRandomID { 0 };
    engine::Weak<WatchTowerGlow> watchTower;
    // The cross-fade's phase: false fades the shown label out, true the other in.
    bool isReserve { false };

    void Layout();
    void SetIapButtonVisible(bool visible);
    void SetEIapButtonVisible(bool visible);
    void SetEventButtonVisible(bool visible);
    void SetTopUpButtonVisible(bool visible);
    void SetDailyIapButtonVisible(bool visible);
    void SetIapRandomButtonVisible(bool visible);
    // The gift when it can be shown, else the chest.
    void SetChestButtonVisible(bool visible);
    // In the city with the throne's text; on the map it stays hidden.
    void SetThroneWarButtonVisible(bool visible);
    void SetKVKBbuttonVisible(bool isvisible);
    void SetDragonTravalButtonVisible(bool visible);

    void refreshAllTime();
    // Takes the top offers of the offer list: the first one of type 1 with a picture of
    // its kind, for each button.
    void OnIapChange();
    void OnIapRandomChange();
    void timeRefreshIapList();
    void timeRefreshIapRandomList();
    void timeRefreshDailyList();
    void UpdateThroneWarTime();
    void RefreshWarEffect();
    void RefreshWarEffectRepeat();
    void playChestAnimation();
    void stopChestAnimation();
    void playEvaGiftAnimation();
    void stopEvaGiftAnimation();

    void OnIap();
    void OnEIap();
    void OnIapRandom();
    void OnClickDailyIap();
    void OnOpenChest();
    void OnOpenEvaGift();
    void OnOpenEvent();
    void OnOpenTopUp();
    void OnClickKVK();
    void OnThroneWar();
    void OnOpenDragonDialog();

    void Awake() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "RightButtonList"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshOffer(const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UITexture>& picture,
        const engine::Weak<engine::UISprite>& glow, bool second);
    void RefreshTopUp();
    void RefreshEvent();
    void RefreshChest();
    void RefreshEvaGift();
    void RefreshDaily();
    void RefreshRandom();
    void refreshWarTime();
    void RefreshDragon();
    // The event list, then the details of the event chosen from it in a dialog.
    void OpenEventDetails(bool contest);
    // A fresh list once when a next time comes, then with a back-off while the answer
    // still says ended, so a time that never moves on does not ask every second for good.
    ExpiryRefresh m_offerRefresh[2];
    ExpiryRefresh m_randomRefresh;
};
