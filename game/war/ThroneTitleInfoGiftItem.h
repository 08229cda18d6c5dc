#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include "ui/list/ViewListItem.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}
class ThroneTitleInfoGiftGridItem;

// One kind of the king's gift chests: its name, how many are left, its rewards four a line
// and, for a target player, the button that sends him one.
class ThroneTitleInfoGiftItem final : public engine::Cloneable<ThroneTitleInfoGiftItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ThroneTitleInfoGiftItem";
    static constexpr int REWARDS_A_LINE = 4;

    struct Row {
        int32_t playerId { 0 };
        ZRClient::ThroneGiftVO gift;
        bool requesting { false };
    };

    engine::Weak<engine::UILabel> lblTitle, lblCount;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<ThroneTitleInfoGiftGridItem> cellTemplate;
    std::vector<engine::Weak<ThroneTitleInfoGiftGridItem>> itemList;
    engine::Weak<engine::UISprite> bg, border;
    engine::Weak<engine::UIButton> btnGrant;
    engine::Weak<engine::UILabel> lblGrant;
    ZRClient::ThroneGiftVO gift;

    // The background's height for count rewards: one line 230, more 160 a line + 70, and 80
    // more for the grant button of a target player.
    static int Height(int32_t playerId, size_t count);

    void SetData(const std::any& value) override;
    void OnClickGrant();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleInfoGiftItem"; }
    bool WantsUpdate() const override { return false; }
};
