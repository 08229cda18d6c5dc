#pragma once
#include "engine/SceneObject.h"
#include "game/events/rank/RankVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class AllianceBadge;

// One place of a ranking; Style is fixed by its template: 0 the first place, 1 the second
// and third, 2 every later one.
class RankViewItem final : public engine::Cloneable<RankViewItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "RankViewItem";

    ZRClient::RankVO rankVo;
    int32_t Style { 0 };
    engine::Weak<engine::UILabel> lblName, lblTagName, lblTag, lblScore, lblUp, lblDown, lblBalance, lblRank;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::SceneObject> avatar;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UISprite> rank_bg;

    // The pool key of a style.
    static std::string TypeOf(int32_t style) { return std::string(TYPE_NAME) + std::to_string(style); }

    void SetData(const std::any& value) override;
    void OnClickItem();
    std::string Type() const override { return TypeOf(Style); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    void ShowMovement();
    void PlaceTag();
};
