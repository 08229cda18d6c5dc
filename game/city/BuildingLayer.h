#pragma once
#include "core/utils/FlatMap.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TouchUpRecognizer;
}
class CityBlockArea;
class Slot;
class UnlockFlag;

// The city's numbered slots: the field areas that open five slots at a time, the miracle
// slot, the blocked areas with their unlock tips, and the routing of a tap to a slot, a
// special building or a blocked area.
class BuildingLayer final : public engine::Cloneable<BuildingLayer> {
public:
    static constexpr int32_t FIELD_SLOT_AT = 100;
    static constexpr int32_t FIELD_CHUNK = 5;
    static constexpr int32_t FIELD_AREAS = 6;
    static constexpr int32_t MIRACLE_SLOT = 15;
    static constexpr int32_t BIGSHIP_SLOT = 200;
    static constexpr int32_t GODDESS_SLOT = 201;
    // A finger that moved further than this is no tap.
    static constexpr float TAP_DISTANCE = 24;

    // The unlock tips by castle level: the lock map's key and the tip's list position.
    struct TipRow {
        int32_t castleLevel;
        std::string_view key;
        size_t position;
    };
    static constexpr std::array<TipRow, 3> TIP_ROWS { { { 2, "4", 0 }, { 5, "5", 1 }, { 10, "6", 2 } } };

    std::vector<engine::Weak<Slot>> slotList;
    std::map<int32_t, engine::Weak<Slot>> slotDic;
    std::map<int32_t, int32_t> fieldAreaStartSlotID;
    std::vector<engine::Weak<CityBlockArea>> blockAreas;
    std::vector<engine::Weak<UnlockFlag>> unlockFlags;

    BuildingLayer() = default;
    // A copy is set up anew when it starts.
    BuildingLayer(const BuildingLayer& other);

    std::shared_ptr<Slot> FindSlot(int32_t slotId) const;
    // The slots of slotList that are shown, in list order.
    std::vector<std::shared_ptr<Slot>> VisibleSlots() const;
    void AutoClickSlot(const std::shared_ptr<Slot>& slot, bool isCenter);
    void InitAllLockedSlots();
    // Keys are field area numbers in decimal, value 1 an open area.
    void UpdateFieldAreaSlots(const ZR::IdCounts& lockMap);
    void UpdateFieldAreaUnlockTipEffect(int32_t castleLevel, const ZR::IdCounts& lockMap);
    void UnlockMiracleSlot();
    void HideFieldAreaBlocks(int32_t area);
    // A finished touch: the object its ray picked and where the finger went down and up.
    void OnClickSlot(engine::SceneObject* picked, engine::Vector2 start, engine::Vector2 end);

    std::string_view TypeName() const override { return "BuildingLayer"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    std::shared_ptr<engine::TouchUpRecognizer> m_touchUp;
};
