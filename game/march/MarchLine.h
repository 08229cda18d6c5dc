#pragma once
#include "core/map/MapCoord.h"
#include "core/map/MapLayout.h"
#include "content/sound/SoundManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZRClient {
struct MarchLineVO;
}
namespace engine {
class LineRenderer;
class BoxCollider;
class Sequence;
struct Template;
}

// One march route on the map: a straight textured line from the start cell to the target
// whose texture scrolls toward the target, and the marching models moved along it so that
// they are where the march is in server time, slower inside the throne area
// (MarchLine.cpp). The models shown for each kind of march, the escorting dragon and the
// fight at the target are in MarchLineModels.cpp.
class MarchLine final : public engine::Cloneable<MarchLine> {
public:
    static constexpr int32_t RenderQueueOffset = 4000;
    static constexpr int32_t LineRenderQueue = 101;
    static constexpr int32_t lineImgWidth = 128;
    static constexpr int32_t lineImgHeight = 64;
    // Height of the moving group above the map plane.
    static constexpr float GROUP_HEIGHT = 5;

    static constexpr float NORMAL_TROOP_HEIGHT = 1.0f;
    static constexpr float CHARIOT_HEIGHT = 1.6f;
    static constexpr float HORSEMAN_HEIGHT = 2.0f;
    static constexpr float TROOP_LINE_SPACE = 1.2f;
    static constexpr float scale = 0.5f;
    static constexpr float ATTACK_TIME = 2.77f;
    static constexpr int32_t TROOP_NUMBER_BOUND = 10000;
    static constexpr int32_t PERCENT_MULTIPLER = 100;
    static constexpr const char* TROOP_NAME_ARMOREDS = "1";
    static constexpr const char* TROOP_NAME_HORSE = "2";
    static constexpr const char* TROOP_NAME_ARCHERS = "3";
    static constexpr const char* TROOP_NAME_CHARIOT = "4";

    MarchLine() = default;
    MarchLine(const MarchLine&) = default;

    // Parts of the template.
    engine::Weak<engine::LineRenderer> line;
    engine::Weak<engine::SceneObject> obj3d;
    engine::Weak<engine::SceneObject> imageGroup;
    engine::Weak<engine::SceneObject> soldiersArmoreds, soldiersHorses, soldiersArchers, soldiersChariots;
    engine::Weak<engine::SceneObject> soldierWalkingGroup, heroWalkingGroup, spyWalkingGroup, gatherWalkingGroup, tradeWalkingGroup;
    engine::Weak<engine::SceneObject> dragonWalkingGroup, dragonAttackingGroup, dragon;
    engine::Weak<engine::SceneObject> soldierAttackingGroup, heroAttackingGroup;
    engine::Weak<engine::SceneObject> attackEffectPrefab;
    // Set in the template only: a fight keeps the per-frame update and marks the view
    // completed instead.
    bool isShowAttack { false };

    // The route shown; the container hands the newest record every second.
    std::shared_ptr<ZRClient::MarchLineVO> marchline;
    MapLayout layout;
    engine::Vector3 start {}, end {};
    int32_t startTime { 0 }, endTime { 0 };
    // The plan's length in normal seconds (as if no cell were in the throne area).
    int32_t duration { 0 };
    float percent { 0 };
    int32_t throneStartTime { 0 }, throneEndTime { 0 };
    std::vector<MapCoord> sides;
    engine::Vector3 startPixelPos {};
    float uvScaleX { 0 };
    float scrollSpeed { 1 };
    bool isInited { false };
    bool isCompleted { false };

    std::vector<engine::Weak<engine::SceneObject>> soldiers;
    bool isDragonWalking { false };
    int32_t preDragonType { -1 };
    engine::Weak<engine::SceneObject> attackEffect;
    std::function<void()> animationCallback;
    std::shared_ptr<SoundManager::Sound> currentSound;

    // Where the group is now, and where it was at the end of the previous frame; the map
    // reads them, only the view writes them.
    engine::Vector3 currentPos {};
    engine::Vector3 lastPos {};
    // Faster in the throne area, where each cell takes longer.
    float speed() const;
    void speed(float value);

    void Create(std::shared_ptr<ZRClient::MarchLineVO> record);
    void UpdatePositionAndDuration();
    int32_t GetScaleDuration(int32_t T0, int32_t T1, MapCoord S, MapCoord E);
    float GetPercent(int32_t T0);
    void UpdateTroopPosition(float p);
    void TweenPosition(engine::Vector3 from, engine::Vector3 to, int32_t T0, int32_t T1);
    bool IsCenterLand(engine::Vector3 position) const;
    // The client's own estimate of the route's time from its start to its target.
    int32_t GetNormalDuration() const;
    void SetLineColor();

    // The models (MarchLineModels.cpp).
    void CreateTroops();
    void ShowAttack(std::function<void()> callback, bool isSoldier);
    // A return waiting for a fight at its start walks on.
    void StartWalking(bool soldier);
    // Every soldier row's models, in the column's order.
    std::vector<std::shared_ptr<engine::SceneObject>> RowModels(const std::shared_ptr<engine::SceneObject>& row) const;

    // A tap on the collider.
    void OnClick();
    // The fight's time is up.
    void AttackEnd();

    std::string_view TypeName() const override { return "MarchLine"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Walker { NONE, SOLDIER, HERO, SPY, GATHER, TRADE };
    void DrawLine();
    Walker ChooseWalker() const;
    void ShowWalker(Walker walker);
    void BuildColumn();
    void DragonStep();
    void RequestDragon();
    void OnDragonModel(const std::shared_ptr<engine::Template>& model);
    void DragonJoinsFight();
    void SetDrawOrder(const std::shared_ptr<engine::SceneObject>& model) const;
    static void Tilt(const std::shared_ptr<engine::SceneObject>& object, float height);
    void SetThroneEffects();
    void RevealModels();
    void StartFightSound();
    bool IsKingRoute() const;
    void PlaceGroup(engine::Vector3 at);
    int32_t WholeSeconds(double value, bool floor) const;
    engine::Vector3 GroupPosition() const;

    float _speed { 1 };
    bool m_modelsBuilt { false };
    bool m_firstFrame { true };
    Walker m_walker { Walker::NONE };
    std::shared_ptr<engine::Sequence> m_tween;
    mutable bool m_conversionLogged { false };
};
