#pragma once
#include "core/records/ZRClientVO.h"
#include "ui/list/GridItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
namespace ZRClient {
class StoreVO;
}

// A cell of the store's grid: one catalogue record (ZRClient::StoreVO) with the item's
// picture, name, count and store price. Either tap opens the buy window.
class StoreItem final : public engine::Cloneable<StoreItem, GridItem> {
public:
    engine::Weak<engine::UILabel> number;
    engine::Weak<engine::UILabel> name;
    engine::Weak<engine::UILabel> price;
    std::shared_ptr<ZRClientVO> data;

    void initUI(const std::shared_ptr<engine::SceneObject>& parent) override;
    // A record of unknown kind: kept, nothing shown. The parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record);
    // The offer shown.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::StoreVO>& record);
    void setName(const std::string& text);
    void setNumber(int32_t count);
    void setPrice(int32_t value);
    void onClickItem();
    void onClickBuy();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "StoreItem"; }
    bool WantsUpdate() const override { return false; }
};
