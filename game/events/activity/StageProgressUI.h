#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class UISprite;
}

// A point event's progress bar: one mark per stage threshold at the fixed fractions of
// ACTIVITY_STAGE (not by the thresholds' values), and a fill grown to the points.
class StageProgressUI final : public engine::Cloneable<StageProgressUI> {
public:
    // Both lay the bar out along x.
    enum class GMovement { Horizontal = 0, Vertical = 1 };

    // The mark template: its local position gives the marks' x origin, y and z.
    engine::Weak<engine::SceneObject> stageTag;
    engine::Weak<engine::UISprite> mFG;
    // Parent of the marks, named by their index.
    engine::Weak<engine::SceneObject> m_body;
    // The bar's length in layout units.
    int32_t Height { 0 };
    GMovement movement { GMovement::Vertical };

    static constexpr float FILL_SECONDS = 1;

    // Marks for the ascending thresholds (reused, only the missing made, the surplus
    // destroyed), and the fill tweened to point. More than 8 stages share the bar equally.
    void InitProgress(const std::vector<int32_t>& Segments, int32_t point);

    std::string_view TypeName() const override { return "StageProgressUI"; }
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    void LayOutMarks(engine::SceneObject& body, const engine::SceneObject& tag, const std::vector<int32_t>& Segments);
    void Fill(const std::vector<int32_t>& Segments, int32_t point);
};
