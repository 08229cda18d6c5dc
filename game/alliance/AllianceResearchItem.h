#pragma once
#include "engine/SceneObject.h"
#include "ui/list/GridItem.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}
namespace ZRClient {
struct AllianceResearchVO;
}

// One research cell of the research list: its name, icon and level; a tap goes up as
// "OnAllianceResearchItemClick" with the record.
class AllianceResearchItem final : public engine::Cloneable<AllianceResearchItem, GridItem> {
public:
    static constexpr std::string_view CLICK_MESSAGE = "OnAllianceResearchItemClick";

    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblLevel;
    std::shared_ptr<ZRClient::AllianceResearchVO> vo;

    // The record, the icon and the level held now.
    void SetData(const std::shared_ptr<ZRClient::AllianceResearchVO>& record);
    void OnClick();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceResearchItem"; }
};
