#pragma once
#include "engine/ui/UIWidget.h"
#include <memory>
#include <string>

namespace engine {

class UIAtlas;
struct UISpriteData;

// A sprite of an atlas by name. Filled sprites show fill amount (0..1) of themselves
// in the fill direction; invert fills from the other end.
class UISprite final : public Cloneable<UISprite, UIWidget> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    const std::shared_ptr<UIAtlas>& Atlas() const { return m_atlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { m_atlas = std::move(atlas); }
    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string name) { m_spriteName = std::move(name); }
    // The atlas entry of the sprite name; null when the atlas lacks it.
    const UISpriteData* GetAtlasSprite() const;
    bool IsValid() const { return GetAtlasSprite() != nullptr; }
    // The atlas sprite's size with its padding; (0, 0) when there is none.
    Vector2 NaturalSize() const;

    Type GetType() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillDirection GetFillDirection() const { return m_fillDirection; }
    void SetFillDirection(FillDirection d) { m_fillDirection = d; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float v) { m_fillAmount = Mathf::Clamp01(v); }
    bool Invert() const { return m_invert; }
    void SetInvert(bool on) { m_invert = on; }
    Flip GetFlip() const { return m_flip; }
    void SetFlip(Flip f) { m_flip = f; }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool on) { m_fillCenter = on; }

    // Simple and filled sprites take their natural size; sliced and tiled keep theirs.
    void MakePixelPerfect() override;
    std::string_view TypeName() const override { return "UISprite"; }

private:
    std::shared_ptr<UIAtlas> m_atlas;
    std::string m_spriteName;
    Type m_type { Type::Simple };
    FillDirection m_fillDirection { FillDirection::Radial360 };
    float m_fillAmount { 1 };
    bool m_invert { false };
    Flip m_flip { Flip::Nothing };
    bool m_fillCenter { true };
};

}
