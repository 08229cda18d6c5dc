#pragma once
#include "ui/list/ListGridItem.h"
#include <string_view>

// A row of the research list: one research cell a record.
class AllianceResearchGridItem final : public engine::Cloneable<AllianceResearchGridItem, ListGridItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceResearchGridItem";

    void addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records) override;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
};
