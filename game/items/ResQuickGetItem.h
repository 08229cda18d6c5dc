#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One item row of the resource quick-get panel: icon, held count, highlight. A tap reports
// "clickItem" upwards with the id.
class ResQuickGetItem final : public engine::Cloneable<ResQuickGetItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ResQuickGetItem";
    // Where the count label sits in a right-to-left language.
    static constexpr float RTL_NUMBER_X = 20;

    engine::Weak<engine::UITexture> _ico;
    engine::Weak<engine::SceneObject> select;
    engine::Weak<engine::UILabel> number;
    int32_t id { 0 };

    void initUI() override;
    void SetItem(const ItemPtr& record);
    // The held count with separators; none held hides the label.
    void setNumber(int32_t count);
    void setSelect(bool on);
    void onItemClick();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
