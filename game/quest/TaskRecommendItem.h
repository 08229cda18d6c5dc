#pragma once
#include "game/quest/TaskItem.h"
#include <string>
#include <string_view>

// The recommended kingdom quest's row: a kingdom row under a title with a star.
class TaskRecommendItem final : public engine::Cloneable<TaskRecommendItem, TaskItem> {
public:
    static constexpr std::string_view TYPE_NAME = "TaskRecommendItem";
    static constexpr float STAR_GAP = 21;

    engine::Weak<engine::UILabel> title;
    engine::Weak<engine::UISprite> star;

    void initUI() override;
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
