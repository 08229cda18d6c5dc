#pragma once
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "game/war/AllianceTerritoryTabMediator.h"
#include "game/war/AllianceTerritoryVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
}
class AllianceTerritoryGroup;
class AllianceTerritoryInfoBuffs;
class UIHelpContent;

// The territory dialog's building tab: the alliance city's and the resource tower's rows,
// their buff panel and the tab's help.
class AllianceTerritoryBuilding final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_territory_building_content";
    // The object name of the city row's info and view buttons; any other means the tower's.
    static constexpr std::string_view CITY_BUTTON = "city";

    engine::Weak<AllianceTerritoryGroup> citygroup, towergroup;
    engine::Weak<AllianceTerritoryInfoBuffs> infoBuff;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> lblHelp;
    engine::Weak<engine::SceneObject> indicator;
    AllianceTerritoryVO vo;

    HandlerList<const ZRClient::AllianceBuildingPtr&> OnClickInfoHandler;
    HandlerList<const ZRClient::AllianceBuildingPtr&> OnPlaceCityHandler;
    HandlerList<const ZRClient::AllianceBuildingPtr&> OnPlaceTowerHandler;
    HandlerList<> OnRePlaceCityHandler;

    void SetData(const AllianceTerritoryVO& territory);

    void OnClickPlaceCity();
    // The tower's place button raises the city's event: the mediator places either alike.
    void OnClickPlaceTower();
    void OnClickCityCoord();
    void OnClickTowerCoord();
    void OnClickInfo();
    void OnClickView();
    void OnClickRePlace();
    void OnClickHelp();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryBuilding"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // The row the pressed button belongs to, by the button's name.
    ZRClient::AllianceBuildingPtr PressedBuilding() const;
    ZRClient::AllianceBuildingPtr Shown(const engine::Weak<AllianceTerritoryGroup>& row) const;
    void GoTo(const engine::Weak<AllianceTerritoryGroup>& row) const;
};

class AllianceTerritoryBuildingMediator final : public AllianceTerritoryTabMediator<AllianceTerritoryBuilding> {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryBuildingMediator";
    explicit AllianceTerritoryBuildingMediator(const std::shared_ptr<AllianceTerritoryBuilding>& view) : AllianceTerritoryTabMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    // Each opening of the tab asks for the city and the tower.
    void OnCreate(const std::any& data) override;

private:
    HandlerList<>::Id m_info { 0 }, m_city { 0 }, m_tower { 0 }, m_replace { 0 };
};
