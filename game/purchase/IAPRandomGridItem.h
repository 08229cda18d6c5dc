#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RewardListItem;

// One row of the random pack's reward grid: up to three reward slots.
class IAPRandomGridItem final : public engine::Cloneable<IAPRandomGridItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "IAPRandomGridItem";

    std::vector<engine::Weak<RewardListItem>> items;

    using ViewListItem::SetData;
    // Each reward is {kind, id, amount}; only items fill their slot, other kinds and short
    // entries leave it shown but empty.
    void SetData(const std::vector<std::vector<int32_t>>& rewards);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "IAPRandomGridItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
