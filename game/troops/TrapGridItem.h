#pragma once
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class TrapCellItem;

// One row of the trap list: the trap types of one level, four cells to a line.
class TrapGridItem final : public engine::Cloneable<TrapGridItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "TrapGridItem";

    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<TrapCellItem> trapCellItemPrefabs;
    std::vector<engine::Weak<TrapCellItem>> _cellList;
    int32_t _CellWidth { 0 }, _CellHeight { 0 };
    std::vector<ZRClient::TroopPtr> _trapsList;
    ZRClient::WorkerPtr worker;

    void SetData(const ZRClient::WorkerPtr& job, const std::vector<ZRClient::TroopPtr>& trapsList);
    // The first fill makes a cell a trap; later fills refill the cells in order, and a
    // cell this fill has no trap for is hidden rather than left showing another level's.
    void SetGridCell();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "TrapGridItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
