#pragma once
#include "core/text/OutsideText.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One player of the reside dialog: the avatar, a border while selected, and "#n" in the
// throne's numbering.
class PlayerInfoItem final : public engine::Cloneable<PlayerInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "PlayerInfoItem";

    struct PlayerInfoItemVO {
        int32_t playerId { 0 };
        ZR::OutsideText playerName;
        int32_t avatar { 0 };
        bool isSelect { false };
    };

    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UISprite> border;
    engine::Weak<engine::UILabel> lblNumber;
    std::shared_ptr<PlayerInfoItemVO> vo;
    // Raised by a tap with the player's id.
    std::function<void(int32_t playerId)> ClickItemHandler;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // number -1: no number.
    void SetData(const std::shared_ptr<PlayerInfoItemVO>& row, int32_t number);
    // The border follows the row's selection.
    void UpdateSelect();
    void OnClickItem();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "PlayerInfoItem"; }
    bool WantsUpdate() const override { return false; }
};
