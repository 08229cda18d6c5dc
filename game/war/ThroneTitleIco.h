#pragma once
#include "engine/SceneObject.h"
#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}
struct TitleGDS;

// A kingdom title's badge: its icon, name and ribbon from the title row, and the king's,
// raising or lowering effect when the badge has them.
class ThroneTitleIco final : public engine::Cloneable<ThroneTitleIco> {
public:
    // The title's icon (imgTitle).
    engine::Weak<engine::UISprite> icon;
    engine::Weak<engine::UISprite> titleBg;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::SceneObject> effectKing, effectUp, effectDown;
    // The title last drawn.
    int32_t title { 0 };

    // A title without a row changes nothing.
    void SetThroneTitle(int32_t value);
    static bool isKing(const TitleGDS& row);

    std::string_view TypeName() const override { return "ThroneTitleIco"; }
    bool WantsUpdate() const override { return false; }
};
