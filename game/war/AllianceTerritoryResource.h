#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceTerritoryTabMediator.h"
#include "game/war/AllianceTerritoryVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class UILabel;
}
class AllianceStoreBanner;
class AllianceTerritoryResourceListItem;
class IListItem;
class ZRListView;

// The resource tab of the territory window: the alliance's funds, where its resource
// tower stands, and one row a resource-site kind.
class AllianceTerritoryResource final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_TERRITORY_RESOURCE_CONTENT;

    engine::Weak<engine::UILabel> lblTowerTitle;
    engine::Weak<AllianceStoreBanner> banner;
    engine::Weak<engine::UILabel> lblCoord;
    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceTerritoryResourceListItem> itemTemplate;
    engine::Weak<engine::SceneObject> indicator;
    // Empty until the first territory reply.
    std::optional<AllianceTerritoryVO> vo;

    std::function<void(const ZRClient::AllianceBuildingPtr&)> OnPlaceSiteHandler;

    void SetData(const AllianceTerritoryVO& territory);
    // The tower's cell on the map with its menu, or why there is none.
    void OnClickGoto();
    // A row's choice, sent up from the row with its entry.
    void PlaceSite(const std::any& entry);

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryResource"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    std::vector<ZRClient::AllianceBuildingPtr> m_sites;
};

class AllianceTerritoryResourceMediator final : public AllianceTerritoryTabMediator<AllianceTerritoryResource> {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryResourceMediator";
    explicit AllianceTerritoryResourceMediator(const std::shared_ptr<AllianceTerritoryResource>& view) : AllianceTerritoryTabMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    // Asks for the tower and the sites.
    void OnCreate(const std::any& data) override;
};
