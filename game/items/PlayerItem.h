#pragma once
#include "core/records/ZRClientVO.h"
#include "game/items/ItemVO.h"
#include "ui/list/GridItem.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}

// A cell of the item bag's grid: one held stack (ZRClient::ItemVO) with its count, the
// "new" mark and the selection marker. A tap reports "clickItem" upwards with the id.
class PlayerItem final : public engine::Cloneable<PlayerItem, GridItem> {
public:
    // Where the count sits in a right-to-left language.
    static constexpr float RTL_NUMBER_X = 21;

    engine::Weak<engine::UILabel> number;
    engine::Weak<engine::UILabel> newItem;
    engine::Weak<engine::SceneObject> select;
    std::shared_ptr<ZRClientVO> data;

    void initUI(const std::shared_ptr<engine::SceneObject>& parent) override;
    // A record of unknown kind: kept, nothing shown. The parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record);
    // The stack shown.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const ItemPtr& record);
    void setNumber(int32_t count);
    void setNewItem(bool on);
    void setSelect(bool on);
    void onClick();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "PlayerItem"; }
    bool WantsUpdate() const override { return false; }
};
