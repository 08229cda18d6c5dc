#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
class TabPanel;

// The alliance territory dialog: the building, flag and resource-site tabs, each made
// once from its own template.
class AllianceTerritory final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "alliance_territory_dialog";
    static constexpr std::string_view CONTENT_ID = "alliance_territory_content";
    static constexpr std::string_view WINDOW_STYLE = "popbigwindow";
    struct Tab {
        std::string_view contentId;
        std::string_view titleKey;
    };
    // By tab index.
    static constexpr std::array<Tab, 3> TABS { Tab { "alliance_territory_building_content", "common.allianceterriory.building.title" },
        Tab { "alliance_territory_flag_content", "common.allianceterriory.flag.title" },
        Tab { "alliance_territory_resource_content", "common.allianceterriory.resource.title" } };

    // The map cell the dialog was last opened for; placement starts the map there. None
    // when it was opened without one.
    inline static std::shared_ptr<ZRClient::MapCellVO> vo;

    engine::Weak<TabPanel> tabPage;

    // Made only while the panel has no page: a tab whose template is missing is left out.
    void MakeTabs();
    // The tab of that index; the first one when there is no such tab.
    void OpenTab(int32_t index);

    std::string_view TypeName() const override { return "AllianceTerritory"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    void OnDisable() override;
};

class AllianceTerritoryMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceTerritoryMediator";
    explicit AllianceTerritoryMediator(const std::shared_ptr<AllianceTerritory>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // data: none (inside the alliance dialog), or the tile menu's pair of the tapped
    // cell and the tab to open.
    void OnCreate(const std::any& data) override;

private:
    engine::Weak<AllianceTerritory> m_view;
};
