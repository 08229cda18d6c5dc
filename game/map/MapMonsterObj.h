#pragma once
#include "engine/Component.h"
#include "game/map/IMapBaseObj.h"
#include "game/map/IMoveObj.h"
#include <memory>

// A monster on the map; so far only what the cell layers call (its look comes with its
// own work): the attack state and the progress ticks are plain state.
class MapMonsterObj : public engine::Component, public IMapBaseObj, public IMoveObj {
public:
    std::shared_ptr<ZRClient::MapCellVO> vo;
    int32_t moveState { -1 };
    // The last attack state set, and from where; -1 for none.
    int32_t monsterState { -1 };
    int32_t attackX { -1 };
    int32_t attackY { -1 };
    int32_t progressTicks { 0 };

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    void Hide() override;
    void Move(int32_t state, float time, float height) override { moveState = state; }
    virtual void SetMonsterState(int32_t startX, int32_t startY, int32_t state);
    virtual void setMonsterProgress() { ++progressTicks; }

    std::string_view TypeName() const override { return "MapMonsterObj"; }
    bool WantsUpdate() const override { return false; }
};
