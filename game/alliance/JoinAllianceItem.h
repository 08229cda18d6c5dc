#pragma once
#include "engine/SceneObject.h"
#include "net/records/RewardRecords.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
class AllianceBadge;

// One alliance of the join list: badge, name and tag, leader, power, members, language,
// and the join, apply or cancel button.
class JoinAllianceItem final : public engine::Cloneable<JoinAllianceItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "JoinAllianceItem";

    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::UILabel> lblName, lblLeader, lblPower, lblMember, lblLanguage, lblJoin;
    engine::Weak<engine::SceneObject> btnJoin;
    ZRServer::AllianceInfoVO vo;
    // The row's alliance, for the list's mediator.
    std::function<void(const ZRServer::AllianceInfoVO&)> OnClickRow, OnClickJoin;

    // "common.cancel" while the player has applied, "common.apply" when joining needs
    // approval, else "common.join".
    static std::string JoinText(const ZRServer::AllianceInfoVO& alliance);

    void SetData(const std::any& value) override;
    void OnClickItem();
    void OnJoin();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "JoinAllianceItem"; }
    bool WantsUpdate() const override { return false; }
};
