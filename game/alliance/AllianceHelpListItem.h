#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceHelpVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIProgressBar;
class UITexture;
}

// One job of the help list, a half of a help row: the asker's portrait and name, what the
// job is, its helps so far of the most it can take, and the help button on others' jobs.
class AllianceHelpListItem final : public engine::Cloneable<AllianceHelpListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceHelpListItem";
    using HelpHandler = std::function<void(int64_t workerId, const engine::Weak<engine::UIButton>& button)>;

    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UILabel> lblName, lblDesc, lblCount, lblHelp;
    engine::Weak<engine::UIProgressBar> bar;
    engine::Weak<engine::UIButton> btnHelp;
    std::shared_ptr<AllianceHelpVO> vo;
    HelpHandler helpHandler;

    // value: a std::shared_ptr<AllianceHelpVO>; anything else leaves the half as it was.
    void SetData(const std::any& value) override;
    // Raises helpHandler with the entry's job and this half's button.
    void OnHelp();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
