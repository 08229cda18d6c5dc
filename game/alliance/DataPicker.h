#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UICenterOnChild;
class UIGrid;
class UIScrollView;
}
class BadgeItem;

// One wheel of the badge picker: a scroll view of rows that snaps one row to its centre
// and reports which one it is.
class DataPicker final : public engine::Cloneable<DataPicker> {
public:
    static constexpr std::string_view NORMAL_COLOR = "000000";
    static constexpr std::string_view CENTER_COLOR = "ffff00";

    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<engine::UICenterOnChild> centerOnChild;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<BadgeItem> itemTemplate;
    std::vector<engine::Weak<BadgeItem>> items;
    // Set in the scene, the rows are not made.
    bool init { false };
    int CurrentIndex { 0 };
    std::function<void(int)> OnCenterOnHandler;
    std::function<void()> OnInitHandler;

    // One row a value, in order; then the centring's reports hooked.
    void Init(const std::vector<std::string>& values, int type);
    // Below the row count only: centres the row and reports it at once.
    void CenterOnIndex(int index);
    void onCenter(engine::SceneObject* row);
    void onInit();

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "DataPicker"; }
    bool WantsUpdate() const override { return false; }
};
