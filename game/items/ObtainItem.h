#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class ZRListView;

// One row of the obtain dialog: the item's picture in its quality frame, its name and its
// count, on alternating backgrounds.
class ObtainItem final : public engine::Cloneable<ObtainItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ObtainItem";
    // Follows every count of a row: two blanks and a small x.
    static constexpr std::string_view COUNT_SUFFIX = "  x";

    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UITexture> icon_quality;
    engine::Weak<engine::UILabel> lblNum;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UISprite> odd;
    engine::Weak<engine::UISprite> even;

    using ViewListItem::SetData;
    // Fills the row for the item at index (0, 2, ... show odd, the others even).
    void SetData(const ItemPtr& vo, int index);
    // The filled row of items[index], from the list's let-go rows or the template; null
    // for an index outside the items.
    static std::shared_ptr<ObtainItem> RowOf(ZRListView& list, const engine::Weak<ObtainItem>& rowTemplate, const std::vector<ItemPtr>& items, int index);

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};
