#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UIDragScrollView;
class UILabel;
class UITexture;
}
struct BuffGDS;

// One item row of the buff-type dialog: the item's icon, the held count and the selection
// marker. A tap reports "clickItem" upwards with the item id.
class BuffSubItem final : public engine::Cloneable<BuffSubItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "BuffSubItem";
    // Where the count sits in a right-to-left language.
    static constexpr float RTL_NUMBER_X = 50;

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> number;
    engine::Weak<engine::SceneObject> body;
    engine::Weak<engine::SceneObject> select;
    engine::Weak<engine::UIDragScrollView> dragScroll;
    int32_t id { 0 };
    // The player holds the item.
    bool isUse { false };

    void initUI() override;
    void setData(const std::shared_ptr<BuffGDS>& row, bool isDrag);
    void setNumber(int32_t count);
    void setSelect(bool on);
    void onClick();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
