#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}

// One alliance resource-site kind in the territory's resource tab: its cost and how many
// the alliance has placed, or its description; the place button opens the multi-site
// window, whose choice goes up to the tab as "PlaceSite".
class AllianceTerritoryResourceListItem final : public engine::Cloneable<AllianceTerritoryResourceListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceTerritoryResourceListItem";
    // Cost and count in the colours of enough and too little.
    static constexpr std::string_view COLOR_SHORT = "[9D1E00]";
    static constexpr std::string_view COLOR_COST = "[D38D12]";
    static constexpr std::string_view COLOR_COUNT = "[242217]";

    engine::Weak<engine::SceneObject> infoGroup;
    engine::Weak<engine::SceneObject> descGroup;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UITexture> icoSite;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblCost;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UIButton> btnPlace;
    ZRClient::AllianceBuildingPtr vo;

    // An AllianceBuildingPtr of a site kind; anything else leaves the row as it was.
    void SetData(const std::any& value) override;
    // Swaps figures and description, remembered on the entry.
    void OnClickInfo();
    void HideInfo();
    void OnClickButton();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceTerritoryResourceListItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // The label texts of a site kind for the alliance's funds.
    static std::string CostText(int32_t cost, int64_t funds);
    static std::string CountText(int32_t count, int32_t upper);

private:
    void ShowSide();
};
