#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/map/IMapBaseObj.h"
#include "game/map/IMoveObj.h"
#include <memory>

namespace engine {
struct Template;
class UILabel;
class UIProgressBar;
class UISprite;
}
namespace ZRClient {
struct MonsterVO;
}

// A monster, fog tower or merchant on the map: its model with a name plate, level, health
// and the time it has left. Models are parked by avatar in the monster model's cache when
// hidden and taken again by the next monster of that avatar anywhere on the map.
class MapMonsterObj : public engine::Component, public IMapBaseObj, public IMoveObj {
public:
    engine::Weak<engine::UIProgressBar> monsterHP;
    engine::Weak<engine::UILabel> monsterName;
    engine::Weak<engine::UILabel> monsterCountDown;
    engine::Weak<engine::UILabel> lblMonsterLevel;
    // The relation dot of a fog tower.
    engine::Weak<engine::UISprite> flag;
    // Shown while the model loads.
    engine::Weak<engine::SceneObject> proxy;
    engine::Weak<engine::UISprite> monsterNameBg;
    engine::Weak<engine::UISprite> monsterHPBg;
    // The model shown, owned here while shown.
    std::shared_ptr<engine::SceneObject> monsterRenderObject;
    std::shared_ptr<ZRClient::MapCellVO> vo;

    void Awake() override;
    // moveState is not used.
    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    virtual void ShowUI();
    virtual void ShowMonster();
    virtual void hideMonsterProgress();
    // The countdown again; the map timer calls it once a second.
    virtual void setMonsterProgress();
    virtual void SetMonsterState(int32_t startX, int32_t startY, int32_t state);
    void Move(int32_t state, float time, float height) override;
    virtual void PlayOnMove();
    void Hide() override;

    std::string_view TypeName() const override { return "MapMonsterObj"; }
    bool WantsUpdate() const override { return false; }

protected:
    // The cell's monster record; null for a cell that is no monster or has no type.
    std::shared_ptr<ZRClient::MonsterVO> Record() const;

private:
    void ShowModel(const std::shared_ptr<engine::SceneObject>& model, const std::shared_ptr<ZRClient::MonsterVO>& record);
    void CacheMonsterRenderObject();
    // Under the map scene object, off, on the cache's stack of its record's avatar.
    static void Park(std::shared_ptr<engine::SceneObject> model);
};
