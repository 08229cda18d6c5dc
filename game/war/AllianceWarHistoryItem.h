#pragma once
#include "engine/SceneObject.h"
#include "game/war/AlianceWarHistoryItemVO.h"
#include "ui/list/ViewListItem.h"
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// One battle of the war history: its kind, both sides with how it ended, and how long ago;
// the rows alternate their background.
class AllianceWarHistoryItem final : public engine::Cloneable<AllianceWarHistoryItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceWarHistoryItem";
    static constexpr std::string_view LIGHT = "common_table_light";
    static constexpr std::string_view DARK = "common_table_dark";
    static constexpr std::string_view ATTACK_ICO = "ico_attack";
    static constexpr std::string_view BATTLE_ICO = "common_battles";

    engine::Weak<engine::UISprite> bg, icoType;
    engine::Weak<engine::UILabel> lblAttacker, lblDefender, lblTime;

    void SetData(int index, const AlianceWarHistoryItemVO& vo);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
