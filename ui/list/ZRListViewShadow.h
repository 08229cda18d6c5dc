#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <limits>

namespace engine {
class UIScrollView;
class UISprite;
}

// Shadow sprites at the edges of a scrolling area while content lies beyond them. A
// ZRListView drives the one in its shadow field from its own geometry; any other scroll
// view's host hangs one beside the scroll view and answers where its content's edges are.
class ZRListViewShadow final : public engine::Cloneable<ZRListViewShadow> {
public:
    // SCALE lights the shadow of the edge the content runs past; SIMPLE the opposite one.
    enum class ShadowType : int32_t { SCALE = 1, SIMPLE = 2 };

    engine::Weak<engine::UISprite> topshadow, bottomshadow, leftshadow, rightshadow;
    ShadowType type { ShadowType::SCALE };
    // Content edges in content coordinates: its top, the top of the last row and that
    // row's height (vertical); its left edge, the left edge of the last column and its
    // width (horizontal).
    std::function<float()> GetTopItemY, GetBottomItemY, GetBottomItemHeight;
    std::function<float()> GetLeftItemX, GetRightItemX, GetRightItemWidth;
    float listZeroOffsetX { std::numeric_limits<float>::quiet_NaN() };
    float listZeroOffsetY { std::numeric_limits<float>::quiet_NaN() };
    engine::Weak<engine::UIScrollView> dragPanel;
    bool isInitDragPanel { false };

    // A self-attached shadow from its scroll view's position (the move is not used).
    void UpdateShadow();
    void UpdateShadow(engine::Vector3 move);
    void UpdateVerticallyShadow(float top, float bottom, float topItemY, float bottomItemY, float bottomItemHeight);
    void UpdateHorizontalShadow(float left, float right, float leftItemX, float rightItemX, float rightItemWidth);
    void HideAll();

    // A copy attaches itself again.
    std::shared_ptr<Component> CloneComponent() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ZRListViewShadow"; }
    bool WantsUpdate() const override { return false; }
    void Start() override { InitDragPanel(); }

private:
    // Once: beside a scroll view (not under a list), follow it.
    void InitDragPanel();
    // Sets the pair: first is the top (left) sprite's state, second the bottom (right) one's.
    void Show(const engine::Weak<engine::UISprite>& first, bool firstOn, const engine::Weak<engine::UISprite>& second, bool secondOn);
};
