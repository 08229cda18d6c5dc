#pragma once
#include "core/text/OutsideText.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class UIInput;
class UILabel;
}

// The alliance dialog's functions page: war, store, help, resource help, reinforcement,
// territory and research, with the help, territory and rally counters.
class AlliancePageOneItem final : public engine::Cloneable<AlliancePageOneItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AlliancePageOneItem";

    engine::Weak<engine::UILabel> lblAllianceNumber, lblTerrioryTip;
    // The war button; its child "battle_point" is the rally counter.
    engine::Weak<engine::SceneObject> btnBattles;

    void ShowAllianceNumber(int32_t num);
    void ShowAllianceTerrioryTip(int32_t num);
    void ShowBattlePoint(int32_t num);
    std::shared_ptr<engine::UILabel> BattlePoint() const;
    // The buttons' captions.
    void initUI() override;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};

// The management page: six buttons laid into the slots the template had, by rank.
class AlliancePageTwoItem final : public engine::Cloneable<AlliancePageTwoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AlliancePageTwoItem";
    enum Button : size_t { SETTINGS, INVITES, BLOCK, RANK, DONATE, QUIT, COUNT };

    // In slot order: settings, invitations, block list, rank overview, donation ranking, quit.
    std::array<engine::Weak<engine::SceneObject>, COUNT> buttons;
    engine::Weak<engine::UILabel> lblQuit;

    using ViewListItem::SetData;
    // position: the player's rank (0 for none).
    void SetData(int32_t position);
    // The buttons' captions.
    void initUI() override;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    // The template's positions, taken before the first layout moves any button.
    std::array<engine::Vector3, COUNT> m_slots {};
    bool m_recorded { false };
};

// The description page: the text and its multi-line editor.
class AlliancePageThreeItem final : public engine::Cloneable<AlliancePageThreeItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AlliancePageThreeItem";
    static constexpr size_t MAX_LINES = 8;

    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UIInput> input;
    std::function<void(const std::string&)> submitHandler;

    void SetDesc(const ZR::OutsideText& desc);
    // 9 lines or more are refused with an alert; fewer go to submitHandler.
    void OnSubmit();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
