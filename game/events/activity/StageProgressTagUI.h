#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// One stage mark of a staged progress bar: its threshold and pictures.
class StageProgressTagUI final : public engine::Cloneable<StageProgressTagUI> {
public:
    engine::Weak<engine::UILabel> lblPoint;
    engine::Weak<engine::UISprite> stage;
    engine::Weak<engine::UISprite> icon;

    // The point with thousands separators.
    void SetPoint(int32_t point);
    // A tap on the mark asks the page above for the rewards of its tier ("OnClickGift" with
    // the mark, whose name is its index).
    void OnClickTag();

    const engine::MethodTable& Methods() const override;

    std::string_view TypeName() const override { return "StageProgressTagUI"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
