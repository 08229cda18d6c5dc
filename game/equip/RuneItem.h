#pragma once
#include "engine/SceneObject.h"
#include "game/equip/Rune.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One rune cell: its icon, Roman level and held count, greyed while none is held.
class RuneItem final : public engine::Cloneable<RuneItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "RuneItem";
    static constexpr float RTL_NUMBER_X = 24;

    engine::Weak<engine::UITexture> icoRune;
    engine::Weak<engine::SceneObject> bg;
    engine::Weak<engine::SceneObject> select;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UILabel> lblNumber;
    ZRClient::RunePtr vo;

    using ViewListItem::SetData;
    // clip: the cell sits in a clipped area, where the grey look is drawn by the material.
    void SetData(const ZRClient::RunePtr& rune, bool clip, bool isActive);
    void Select();
    void UnSelect();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "RuneItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
