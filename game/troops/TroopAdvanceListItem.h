#pragma once
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopListItem.h"
#include <any>
#include <string_view>

namespace engine {
class TweenPosition;
class UIButton;
class UILabel;
}
class TroopInfoPage;

// A row of the advanced training list: the type's avatar, and its statistics slid out in
// place by the row's information button.
class TroopAdvanceListItem final : public engine::Cloneable<TroopAdvanceListItem, TroopListItem> {
public:
    static constexpr engine::Color ODD_ROW_TINT { 1.f, 169.f / 255.f, 218.f / 255.f, 1.f };
    static constexpr int32_t INDICATOR_DEPTH = 45;

    engine::Weak<TroopInfoPage> page;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::TweenPosition> tween;
    engine::Weak<engine::UIButton> btnInfo;
    bool isOpen { false };
    engine::Weak<engine::SceneObject> indicator;

    void OnSetItemData(int index, const std::any& record) override;
    void OnInfo() override;
    void OnTweenComplete();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TroopAdvanceListItem"; }
};
