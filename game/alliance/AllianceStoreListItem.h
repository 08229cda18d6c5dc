/*
 * Declares the row component that takes one store section and passes taps on its items out through
 * a handler. Its references to the label, grid and cells are weak, so the row does not keep them
 * alive, while vo shares ownership of the section.
 */
#pragma once
#include "game/alliance/AllianceStoreVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
}
class AllianceStoreGridItem;

// One section of the alliance store's list: its title over a grid of item cells, the
// cells reused by position.
class AllianceStoreListItem final : public engine::Cloneable<AllianceStoreListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceStoreListItem";
    // The row's template fits four grid columns of 260 after a left margin of 20: 20 + 4 * 260 =
    // 1060.
    static constexpr int WIDTH = 1060;

    std::function<void(const AllianceStoreItemPtr&)> OnClickItemHandler;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UIGrid> content;
    engine::Weak<AllianceStoreGridItem> itemTemplate;
    AllianceStorePtr vo;
    std::vector<engine::Weak<AllianceStoreGridItem>> itemList;

    void SetData(const AllianceStorePtr& section, int32_t side);
    void OnClickItem(const AllianceStoreItemPtr& item);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
