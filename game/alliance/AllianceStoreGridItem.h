#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/alliance/AllianceStoreItemVO.h"
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One item cell of the alliance store: icon, name, price in the side's currency and, on
// the store side, the stock or the always-on-sale mark.
class AllianceStoreGridItem final : public engine::Cloneable<AllianceStoreGridItem> {
public:
    std::function<void(const AllianceStoreItemPtr&)> OnClickItemHandler;
    engine::Weak<engine::UISprite> icoSign;
    engine::Weak<engine::UITexture> icoItem;
    engine::Weak<engine::UILabel> lblNumber;
    engine::Weak<engine::UISprite> iconIfinite;
    engine::Weak<engine::UILabel> lblPrice;
    engine::Weak<engine::UILabel> lblName;
    AllianceStoreItemPtr vo;

    // side 0 the store, any other the catalogue.
    void SetData(const AllianceStoreItemPtr& item, int32_t side);
    void OnClickItem();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceStoreGridItem"; }
    bool WantsUpdate() const override { return false; }
};
