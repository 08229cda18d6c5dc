#pragma once
#include "engine/SceneObject.h"
#include "net/records/AllianceServiceRecords.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One place of the donation ranking; Style is fixed by its template: 0 the first place,
// 1 the second and third, 2 every later one.
class AllianceDonateRankListItem final : public engine::Cloneable<AllianceDonateRankListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceDonateRankListItem";

    ZRServer::AllianceDonateRankServerVO rankVo;
    int32_t Style { 0 };
    engine::Weak<engine::UILabel> lblPos, lblName, lblPoint, lblRank;
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UISprite> rank_bg;

    // The pool key of a style.
    static std::string TypeOf(int32_t style) { return std::string(TYPE_NAME) + std::to_string(style); }

    void SetData(const std::any& value) override;
    std::string Type() const override { return TypeOf(Style); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceDonateRankListItem"; }
    bool WantsUpdate() const override { return false; }
};
