#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIDragScrollView;
class UILabel;
class UITexture;
}

// One candidate row of the item windows: the item's icon, the held count (hidden when
// none is held) and the selection highlight. A tap reports "clickItem" upwards with the id.
class GetAndUseItem final : public engine::Cloneable<GetAndUseItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "GetAndUseItem";
    // Where the count label sits in a right-to-left language.
    static constexpr float RTL_NUMBER_X = 15;

    engine::Weak<engine::UILabel> number;
    engine::Weak<engine::SceneObject> select;
    engine::Weak<engine::UIDragScrollView> dragScroll;
    engine::Weak<engine::UITexture> _ico;
    int32_t ID { 0 };
    ItemPtr itemVO;

    // Binds the children "number", "select" and "ico" that are not bound yet; a missing one is
    // logged by name.
    void initUI() override;
    void initData(const ItemPtr& record, bool isDrag);
    // The held count with separators; none held hides the label.
    void setNumber(int32_t count);
    void setSelect(bool on);
    void onClick();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
