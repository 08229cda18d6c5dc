/*
 * Declares the reusable row that AllianceStoreHistoryPage fills for both history tabs.
 */
#pragma once
#include "ui/list/ViewListItem.h"
#include <array>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// One row of the store history: three texts on alternating backgrounds.
class AllianceStoreHistoryItem final : public engine::Cloneable<AllianceStoreHistoryItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceStoreHistoryItem";
    // Background sprite of the rows with an even index, starting with row 0; odd rows take DARK.
    static constexpr std::string_view LIGHT = "common_table_light";
    static constexpr std::string_view DARK = "common_table_dark";

    engine::Weak<engine::UISprite> bg;
    engine::Weak<engine::UILabel> lblTitle0;
    engine::Weak<engine::UILabel> lblTitle1;
    engine::Weak<engine::UILabel> lblTitle2;

    // Sets the row's index, its three labels in the order of the array, and the background that
    // the index selects.
    void SetTexts(int index, const std::array<std::string, 3>& texts);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
