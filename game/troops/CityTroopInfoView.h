/*
 * Declares the troop page and the mediator that connects it to troop notices. The page has two
 * independent parts: the figures written by setOverview, and the list that setDatas fills from the
 * status chosen in the popup. The mediator holds the page weakly and refreshes both parts on a
 * notice.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIPopupList;
class UISprite;
}

// The troop page of the overview: all troops, marches against their slots, troops per
// march, upkeep, the wounded against the hospitals, and the troops of one status.
class CityTroopInfoView final : public BaseListView {
public:
    // The fixed int32_t base lets Status return -1, which is none of these values, when nothing
    // usable is selected.
    enum class TROOP_STATUS : int32_t { IN_CITY = 0, OUT_CITY = 1, WOUNDED = 2 };

    // Equal to the number CityTroopInfoNavigation sets for the page with the id "1".
    int32_t tab { 1 };
    engine::Weak<engine::UILabel> overviewLabel, totalTroopsLabel, maxMarchesLabel, maxTroopsPermarchLabel, totalUpkeepLabel, woundedLabel,
        woundedCapacityLabel;
    // The figures that setOverview rewrites; the labels above are their captions, set once by
    // initData.
    engine::Weak<engine::UILabel> total_troops, max_marches, maxtroops_permarch, total_upkeep, wounded, wounded_capacity;
    engine::Weak<engine::UIPopupList> troopStatus;
    engine::Weak<engine::UILabel> troopStatusLabel, troopStatusTitleLabel;
    engine::Weak<engine::UISprite> troopStatusSprite;

    void initData();
    void setOverview();
    void initPopuplist();
    // Must stay in the method table, since initPopuplist calls it by name after a delay.
    void setPopuplistCollider();
    void onTroopStatusChanged();
    void setDatas();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    void clickTroopDismiss(const std::any& troop);

    std::string_view TypeName() const override { return "CityTroopInfoView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    TROOP_STATUS Status() const;
    // Copies the popup's value into the label, then fits the sprite to it; called at setup and on
    // a status change.
    void WidenSprite();
};

class CityTroopInfoViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityTroopInfoViewMediator";
    explicit CityTroopInfoViewMediator(const std::shared_ptr<CityTroopInfoView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    std::weak_ptr<CityTroopInfoView> m_view;
};
