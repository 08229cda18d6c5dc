#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One resource building in the income breakdown: its picture, level and hourly output.
class CityRssInfoItem final : public engine::Cloneable<CityRssInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "CityRssInfoItem";

    engine::Weak<engine::UITexture> _ico;
    engine::Weak<engine::UILabel> level;
    engine::Weak<engine::UILabel> output;

    // "common.level" and the level; the output cut to a whole number, "/h" after it.
    void SetRow(int32_t buildingLevel, float hourlyOutput, const std::string& picture);

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Finds the children not bound yet, logging each one missing, and resets the transform.
    void initUI() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "CityRssInfoItem"; }
    bool WantsUpdate() const override { return false; }
};
