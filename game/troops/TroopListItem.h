#pragma once
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "game/city/Worker.h"
#include "game/troops/TroopVO.h"
#include "ui/list/BaseListItem.h"
#include <any>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
class UIToggle;
}
class WorkerCircle;

// One troop type of the training screen: icon, name, count, tier, whether its buildings
// allow training it, and the round timer of the job training it. Taps reach the screen
// by name up the hierarchy.
class TroopListItem : public engine::Cloneable<TroopListItem, BaseListItem> {
public:
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UIToggle> toggle;
    engine::Weak<WorkerCircle> workerCircle;
    ZRClient::TroopPtr data;

    void OnSetItemData(int index, const std::any& record) override;
    // Sets data's CanTrain and TrainTip from the city's buildings; greys the icon when locked.
    void CheckRequirements();
    void PlayEffect(const ZRClient::WorkerPtr& worker);
    void StopEffect();
    virtual void OnInfo();
    void OnTrain();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TroopListItem"; }
    bool WantsUpdate() const override { return false; }
};
