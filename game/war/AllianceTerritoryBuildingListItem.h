#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One line of an alliance building's buff panel: a property buff or debuff, or one of the
// resource tower's site kinds with the number the alliance may hold.
class AllianceTerritoryBuildingListItem final : public engine::Cloneable<AllianceTerritoryBuildingListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceTerritoryBuildingListItem";
    // Effect ids from -SITE_IDS to SITE_IDS are resource-site kinds, not properties.
    static constexpr int32_t SITE_IDS = 9;
    // The map object type of site kind k is k + SITE_MAP_TYPE (56 to 59 for 4 to 7).
    static constexpr int32_t SITE_MAP_TYPE = 52;
    static constexpr std::string_view ICON_PREFIX = "Textures/Bonus/effect.";

    engine::Weak<engine::UILabel> lblTitle, lblDesc, lblBuffValue;
    engine::Weak<engine::UITexture> icoEffect;
    engine::Weak<engine::UISprite> icoBG, bg;

    void SetData(const ZRClient::AllianceBuildingBuffVO& buff);
    // value: an AllianceBuildingBuffVO; anything else leaves the row as it is.
    void SetData(const std::any& value) override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowProperty(const ZRClient::AllianceBuildingBuffVO& buff);
    void ShowSite(const ZRClient::AllianceBuildingBuffVO& buff);
};
