#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceBuildingVO.h"
#include "game/war/AllianceTerritoryVO.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
class AllianceTerritoryGroup;

// One alliance flag in the flag tab: its building row, or the flag's description, on the
// side the flag record remembers.
class AllianceTerritoryFlagListItem final : public engine::Cloneable<AllianceTerritoryFlagListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceTerritoryFlagListItem";
    // Sent up the view tree with the flag record.
    static constexpr std::string_view PLACE_MESSAGE = "OnPlaceFlagHandler";

    // What a row shows: the territory and one of its flags.
    struct Row {
        AllianceTerritoryVO territory;
        ZRClient::AllianceBuildingPtr flag;
    };

    engine::Weak<AllianceTerritoryGroup> group;
    engine::Weak<engine::SceneObject> descGroup;
    engine::Weak<engine::UILabel> lblWarningTitle, lblDesc;
    ZRClient::AllianceBuildingPtr vo;

    void SetData(const AllianceTerritoryVO& territory, const ZRClient::AllianceBuildingPtr& flag);
    // value: a Row; anything else leaves the row as it is.
    void SetData(const std::any& value) override;
    void HideInfo();

    void OnClickPlace();
    void OnClickCoord();
    // Swaps the building row and the description.
    void OnClickInfo();
    void OnClickWarning();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowSide();
};
