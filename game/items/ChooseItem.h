#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One choice of the choose-item dialog: an item in its quality frame or a resource, its
// name and the amount for all the boxes opened, the selection marker.
class ChooseItem final : public engine::Cloneable<ChooseItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ChooseItem";
    static constexpr int32_t KIND_ITEM = 1;
    static constexpr int32_t KIND_RESOURCE = 2;

    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UITexture> icon_quality;
    engine::Weak<engine::UISprite> res;
    engine::Weak<engine::UILabel> lblNum;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UISprite> odd;
    engine::Weak<engine::UISprite> even;
    engine::Weak<engine::SceneObject> selected;
    // The entry shown.
    int32_t index { 0 };

    using ViewListItem::SetData;
    // entry: {kind, item id or resource type, amount per box}; a shorter one shows only
    // the marker and the background.
    void SetData(const std::vector<int32_t>& entry, int32_t count, int32_t index, int32_t selectedIndex);
    void ShowSelected(bool on);
    // Tells the dialog above which entry was tapped ("OnSelect").
    void OnClickSelect();

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
