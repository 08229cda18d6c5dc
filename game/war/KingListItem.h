#pragma once
#include "engine/SceneObject.h"
#include "game/war/KingVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One past king of the throne history.
class KingListItem final : public engine::Cloneable<KingListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "KingListItem";

    // What a row shows: the king and his number, the oldest king being 1.
    struct Row {
        KingVO king;
        int32_t number { 0 };
    };

    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UILabel> lblServerName, lblPlayerName, lblDate;

    void SetData(const std::any& value) override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "KingListItem"; }
    bool WantsUpdate() const override { return false; }
};
