#pragma once
#include "core/mvc/Mediator.h"
#include "core/scene/SceneState.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class Chrome;
class Floating;
class BottomRight;
class LeftButtonList;
class ResQuickGetListView;
class ZRAvatar;
class ZRResource;

// The HUD's mediator. Holds so far the level-up panel's turns: a level-up panel one
// second after it is asked for, the flow again on every switch between city and map,
// and the next queued player level when the dragon's level-up dialog closes; and the
// resource quick-get panel's: opened on request, following resources and items, closed
// at once when gold runs short; the counters (resources, gold, avatar) from the player model.
class ChromeMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "ChromeMediator";
    // Seconds between the request and the panel.
    static constexpr float LEVELUP_DELAY = 1;

    explicit ChromeMediator(const std::shared_ptr<::Chrome>& view);
    // The view; null once it is destroyed.
    std::shared_ptr<::Chrome> Chrome() const { return m_view.Get(); }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // The counters show the player as registered.
    void OnRegister() override;
    void OnRemove() override;

    // Taps on the builder bars, with the bar's job or none when the builder is idle: an idle
    // free builder is led to work, a job within the free allowance finished free, any other
    // job's building tapped; the paid bar without a rental offers the rental items.
    void OnFreeBuilderWorkerHandler(const ZRClient::WorkerPtr& worker);
    void OnPayBuilderWorkerHandler(const ZRClient::WorkerPtr& worker);

    // The avatar panel and the power, from the player model.
    void SetPlayerStatus();
    // The resource bar, the gold and the quick-get panel's owned counts.
    void UpdatePlayerResources();
    void UpdatePlayerBuff();
    void UpdateVipWorker();
    // The builder buttons follow the busy building jobs each second and drop finished ones.
    void DoingWork();
    void FinishWork(const ZRClient::WorkerPtr& job);
    // The resource bar's locks, and the adviser when the castle has been raised.
    void UpdateBuilding(const ZR::MVC::NotificationPtr& n);
    // The new-item badge.
    void ChangePlayerItemPoint();
    // A completed purchase: the toast, the reward view of a pack and its list refreshed.
    void PurchaseComplete(const ZR::MVC::NotificationPtr& n);
    // The rally notices and the rally list's arrival.
    void updateRallyStatus(const ZR::MVC::NotificationPtr& n);

    void SwitchChromeView(SceneState state);

    // The screen regions' rows (ChromeMediatorBars.cpp).
    // The march panel from the city's march jobs; a finished march's bar dropped.
    void UpdateMarchBars();
    void FinishMarch(const ZRClient::WorkerPtr& job);
    // The march header and the quest badge on a VIP change.
    void UpdateVipBars();
    // The kingdom list over the map, and back.
    void ShowWorldList();
    void HideWorldList();
    // The regions' column of the switch between city and map.
    void SwitchRegions(SceneState state);
    // The regions' share of the registration: quests and the help count.
    void InitBars();
    void LoadMapStart();
    void LoadMapEnd();
    void UpdateKingdomTask();
    void UpdateTimeTask();
    void UpdateAllianceChange();
    void UpdateAllianceIco();
    // The unread-mail badge.
    void UpdateMessageTipIco();
    // The chat strip again, once the chat dialog has closed or the game has jumped to the map.
    void ShowBottomChat();
    // The throne war button asked for while the own kingdom's throne is in battle; the
    // dragon's while one travels.
    void UpdateThroneStateChange();
    void UpdateDragonTraval();
    void ShowWatchGlow(int32_t marchType);
    void HideWatchGlow();
    // The wall's smoke while the wall is below its full defence.
    void UpdateCityDefense();
    // The bars after the first-time tutorial.
    void FinishFTE();
    void ShowPlayerLevelup(int32_t to);
    void OnCloseWindow(const std::string& windowId);
    // The HUD's quick-get panel; null without one.
    std::shared_ptr<ResQuickGetListView> ResQuickGet() const;

    // The fly effects and the floating layer (ChromeMediatorEffects.cpp).
    // "player_status_change": the avatar panel and the power, then the centre display of
    // the experience and power changes.
    void UpdatePlayerStatus();
    // The floating layer; null without one.
    std::shared_ptr<Floating> FloatingLayer() const;
    // The switch's floating rows: the mini map and the fog arrows shown on the map only.
    void SwitchFloating(SceneState state);
    // The mini map rebuilds its markers while it is shown.
    void ThroneTowerChange();
    void UpdateViewPoint();

private:
    std::shared_ptr<ZRResource> Resource() const;
    std::shared_ptr<ZRAvatar> Avatar() const;
    std::shared_ptr<LeftButtonList> LeftLayout() const;
    std::shared_ptr<BottomRight> BottomRightRegion() const;
    void SubscribeBuilderBars();
    void MakeSceneMenuCurrent(bool city);

    engine::Weak<::Chrome> m_view;
    // The builder bars' job subscriptions, dropped on removal.
    uint64_t m_freeBuilderHandler { 0 }, m_payBuilderHandler { 0 };
};
