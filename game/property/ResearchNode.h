/*
 * Holds the state of a research node together with the colours and depths it is drawn with. set()
 * fills ID, Level, maxLevel and researchState, and the state and colour queries answer from these
 * fields without asking ResearchProxy. PlayEffect() and StopEffect() manage the study circle apart
 * from that state, and a click leaves the node as the NODE_CLICK message.
 */
#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/Worker.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
}
class WorkerCircle;

// An opaque colour of 0..255 parts.
constexpr engine::Color ResearchRgb(int r, int g, int b) { return { r / 255.f, g / 255.f, b / 255.f, 1 }; }

// The view of one research: icon, grade badge, level text coloured by whether the next
// level can be studied, an optional name, and the circle of the running study. Shared by
// the tree pages, the information dialog and the building details.
class ResearchNode final : public engine::Cloneable<ResearchNode> {
public:
    static constexpr engine::Color COLOR_NORMAL = ResearchRgb(143, 175, 193);
    // Equal to COLOR_NORMAL, so the level text alone does not reveal a lock; the gray backgrounds
    // and badge do.
    static constexpr engine::Color COLOR_LOCK = ResearchRgb(143, 175, 193);
    static constexpr engine::Color COLOR_BLOCK = ResearchRgb(255, 104, 21);
    static constexpr engine::Color COLOR_MAXLEVEL = ResearchRgb(255, 248, 67);
    static constexpr engine::Color COLOR_EFFECT_NORMAL = ResearchRgb(7, 27, 39);
    static constexpr engine::Color COLOR_EFFECT_LOCK = ResearchRgb(7, 27, 39);
    static constexpr engine::Color COLOR_EFFECT_BLOCK = ResearchRgb(6, 27, 18);
    static constexpr engine::Color COLOR_EFFECT_MAXLEVEL = ResearchRgb(100, 97, 76);
    static constexpr engine::Color COLOR_NAME = ResearchRgb(246, 241, 222);
    static constexpr engine::Color COLOR_EFFECT_NAME = ResearchRgb(10, 0, 0);
    static constexpr engine::Color COLOR_GRAY = { 0.5f, 0.5f, 0.5f, 1 };
    static constexpr int CIRCLE_DEPTH = 12;
    static constexpr int CIRCLE_TIME_DEPTH = 18;
    static constexpr std::string_view NODE_CLICK = "onResearchNodeClick";
    static constexpr std::string_view TYPE_NAME = "ResearchNode";

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UISprite> grade;
    engine::Weak<engine::UILabel> level;
    engine::Weak<engine::UILabel> name;

    // set() compares the new id with this one to decide whether icon, name and maxLevel are
    // reloaded. Writing it elsewhere would make set() skip them.
    std::string ID;
    int32_t Level { 0 };
    int32_t Type { 0 };
    // One of the RESEARCHSTATE_ values of ResearchProxy, taken for ID at Level during set(). It
    // does not follow later changes until set() runs again.
    int32_t researchState { 0 };
    int32_t maxLevel { 0 };
    // Both backgrounds are looked up in Awake(), and setGrade() tints them.
    engine::Weak<engine::UISprite> icoBG;
    engine::Weak<engine::UISprite> levelBG;
    // When false, the level text keeps its normal colours and nothing is grayed, whatever the
    // state.
    bool isChangeColor { true };
    engine::Weak<WorkerCircle> workerCircle;

    // isCondition leaves the maximum out of the level text.
    void set(const std::string& id, int32_t level, int32_t type, bool isCondition, bool isChangeColor);
    void setLevel(bool isCondition);
    void setGrade();
    void setIco();
    void setLockResearch(bool isCondition);
    void PlayEffect(const ZRClient::WorkerPtr& worker);
    void StopEffect();
    void OnResearchClick();
    void HandleOnRenderCallback(const std::shared_ptr<engine::Material>& material);
    bool isLock() const;
    bool isBLock() const;
    bool isNormal() const;
    // Both fields start at 0, so this is also true before the first set().
    bool isMaxlevel() const { return Level == maxLevel; }
    // The level text's colour and outline for the node's state.
    engine::Color LevelColor() const;
    engine::Color LevelEffectColor() const;

    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }

private:
    // Set once the icon's OnRender is assigned, so that later set() calls do not assign it again.
    bool m_renderBound { false };
};
