#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingInfoDetailsVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UILabel;
class UISprite;
}

// One row of a level table: a label a cell, spread over the row's width, the present
// level's row highlighted. A special table (the watchtower's) lines its cells up with
// the header's and lets the last cell wrap, so its rows grow with their text.
class BuildInfoDetailsItem final : public engine::Cloneable<BuildInfoDetailsItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "BuildInfoDetailsItem";
    static constexpr std::string_view LIGHT = "common_table_light";
    static constexpr std::string_view DARK = "common_table_dark";
    static constexpr std::string_view SELECT = "common_table_select";
    // A plain row, and the header.
    static constexpr int32_t ROW_HEIGHT = 44;
    // Below and above the wrapped last cell of a special row.
    static constexpr int32_t TEXT_PADDING = 16;
    static constexpr float SPECIAL_Y = -8;
    static constexpr engine::Color CURRENT_COLOUR { 255 / 255.f, 248 / 255.f, 67 / 255.f, 1 };
    static constexpr engine::Color CURRENT_OUTLINE { 100 / 255.f, 97 / 255.f, 76 / 255.f, 1 };
    static constexpr engine::Color TEXT_COLOUR { 36 / 255.f, 34 / 255.f, 23 / 255.f, 1 };

    // Left margin and the gap between cells.
    float offset { 40 };
    float width { 960 };
    engine::Weak<engine::UISprite> bg;
    // Copied for every cell; hidden.
    engine::Weak<engine::UILabel> cellTemplate;
    // The cell labels made so far, in column order.
    std::vector<engine::Weak<engine::UILabel>> list;
    engine::Weak<engine::BoxCollider> collider;
    // The cell template's width, read when the row is made.
    int32_t resLableWidth { 0 };

    using ViewListItem::SetData;
    // header is the table's header row; null fills this row as the header.
    void SetData(const ZRView::BuildingInfoDetailsPtr& vo, int32_t level, bool IsSpecial, const std::shared_ptr<BuildInfoDetailsItem>& header);
    int32_t GetHeight(const ZRView::BuildingInfoDetailsPtr& vo, bool IsSpecial, const std::shared_ptr<BuildInfoDetailsItem>& header);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    // The label of cell i, made from the template when the row has none yet.
    std::shared_ptr<engine::UILabel> Cell(size_t i, bool special, bool isHeader);
    void PlacePlain(const std::vector<std::shared_ptr<engine::UILabel>>& cells, bool isHeader) const;
    void PlaceSpecial(const std::vector<std::shared_ptr<engine::UILabel>>& cells, const std::shared_ptr<BuildInfoDetailsItem>& header);
};
