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
#include <vector>

class AllianceTerritoryFlagListItem;
class IListItem;
class ZRListView;

// The territory dialog's flag tab: every flag slot, the unplaced ones first.
class AllianceTerritoryFlag final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_territory_flag_content";
    static constexpr float ROW_HEIGHT = 190;

    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceTerritoryFlagListItem> itemTemplate;
    engine::Weak<engine::SceneObject> indicator;
    AllianceTerritoryVO vo;
    std::vector<ZRClient::AllianceBuildingPtr> flags;
    HandlerList<const ZRClient::AllianceBuildingPtr&> OnPlaceCityHandler;

    void SetData(const AllianceTerritoryVO& territory);
    // Unplaced before placed, then damaged before undamaged; nothing else orders them.
    static void SortFlags(std::vector<ZRClient::AllianceBuildingPtr>& list);
    // A row's place button, sent up with its flag record.
    void OnPlaceFlagHandler(const std::any& flag);

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryFlag"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceTerritoryFlagMediator final : public AllianceTerritoryTabMediator<AllianceTerritoryFlag> {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryFlagMediator";
    explicit AllianceTerritoryFlagMediator(const std::shared_ptr<AllianceTerritoryFlag>& view) : AllianceTerritoryTabMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    // Each opening of the tab asks for the flags.
    void OnCreate(const std::any& data) override;

private:
    HandlerList<>::Id m_place { 0 };
};
