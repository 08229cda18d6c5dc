#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
class UILabel;
class UITexture;
}

// One offered building type of the build list: picture, name, count against the limit and
// a description folded out in place of the row's face. Taps go up to the list by name.
class BuildListItem final : public engine::Cloneable<BuildListItem, ViewListItem> {
public:
    // The list's reuse pool of these rows.
    static constexpr std::string_view TYPE_NAME = "buildListItem";
    static constexpr std::string_view GRAY_PROPERTY = "_isGray";

    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UITexture> imgIco;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::SceneObject> group;
    engine::Weak<engine::SceneObject> descGroup;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblLock;
    ZRClient::BuildingPtr buildingVO;

    const ZRClient::BuildingPtr& _BuildingVO() const { return buildingVO; }
    // Nothing reads it; kept beside the shown record.
    const ZRClient::BuildingPtr& BuildingVO() const { return _build; }
    void SetBuildingVO(ZRClient::BuildingPtr vo) { _build = std::move(vo); }

    // Stores the data and fills the row when it is a building record.
    void SetData(const std::any& value) override;
    void SetData(const ZRClient::BuildingPtr& vo);
    // CanBuild and BuildTip of the record: its count limit, then the buildings its
    // first level requires.
    void CheckRequirements();
    void OnInfo();
    void OnBuild();
    void HideInfo();
    // The folded-out state onto the record, which outlives the row's reuse.
    void UpdateStatus();
    void HandleOnRenderCallback(const std::shared_ptr<engine::Material>& material);
    void HandleTutorialMarker();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BuildListItem"; }
    bool WantsUpdate() const override { return false; }

private:
    ZRClient::BuildingPtr _build;
};
