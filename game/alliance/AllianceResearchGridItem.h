#pragma once
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/items/ItemGridRow.h"
#include <string_view>

// A row of the research list: one research cell a record.
class AllianceResearchGridItem final : public ItemGridRow<AllianceResearchGridItem, AllianceResearchItem, ZRClient::AllianceResearchVO> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceResearchGridItem";

    // A cell from the row's template, under the grid with a reset transform, filled.
    static ItemProxy::Cell Make(const ItemProxy::Cell& parent, const ItemProxy::Cell& item, const std::shared_ptr<ZRClient::AllianceResearchVO>& record);

    std::string_view TypeName() const override { return TYPE_NAME; }
};
