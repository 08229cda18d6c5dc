#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class MarchLine;
class HexCell;

// The map's march route views by route object id, and the one the camera follows; so far
// only what the hex layer calls (drawing comes with the marches' own work).
class MarchLineContainer final : public engine::Component {
public:
    std::map<int64_t, engine::Weak<MarchLine>> marchLineViewLib;
    engine::Weak<MarchLine> currentMarchLine;
    // A march reached a monster: the monster's cell, the march's start and the state.
    std::function<void(const std::shared_ptr<HexCell>&, int32_t, int32_t, int32_t)> AttackMonsterHandler;

    // Brings the route views up to the routes of the map model.
    void UpdateMarchLine();
    // Drops the route's view; a followed one stops being followed.
    void RemoveMarch(int64_t objId);

    std::string_view TypeName() const override { return "MarchLineContainer"; }
    bool WantsUpdate() const override { return false; }
};
