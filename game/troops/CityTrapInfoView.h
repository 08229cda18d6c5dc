/*
 * Declares the trap page and the mediator that starts and refreshes it. The page keeps its records
 * in the inherited datas and hands them to rows on request, so setDatas has to fill datas before
 * the list reloads. The mediator refers to the page weakly and must lock it before each use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}

// The trap page of the overview: the traps in the city against the trap room, and the
// trap types held.
class CityTrapInfoView final : public BaseListView {
public:
    // The same number that CityTroopInfoNavigation sets when it adds this page under the id "2".
    int32_t tab { 2 };
    engine::Weak<engine::UILabel> overviewLabel, totalTrapsLabel, trapCapacityLabel, total_traps, trap_capacity;

    void initData();
    void setDatas();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    void clickTrapDismiss(const std::any& trap);

    std::string_view TypeName() const override { return "CityTrapInfoView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class CityTrapInfoViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityTrapInfoViewMediator";
    explicit CityTrapInfoViewMediator(const std::shared_ptr<CityTrapInfoView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

private:
    // Typed copy of the view pointer given to the base; being weak, it does not keep a closed page
    // alive.
    std::weak_ptr<CityTrapInfoView> m_view;
};
