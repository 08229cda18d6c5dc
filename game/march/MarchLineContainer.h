#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

class MarchLine;
namespace ZRClient {
struct MarchLineVO;
}
namespace engine {
struct Template;
}

// One march line view for every running route of the map model's table, brought in line
// with it every second; attacks that reach a city, a monster or a camp play their fight
// before their view goes, and the march returning from that cell waits for it.
class MarchLineContainer final : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE = "Prefabs/Map/MarchLine";

    // (attacker's start x, y, monster's x, y, state): 1 to fight, 0 back to idle; local cells.
    using AttackAction = std::function<void(int32_t startX, int32_t startY, int32_t x, int32_t y, int32_t state)>;
    AttackAction AttackMonsterHandler;

    std::shared_ptr<engine::Template> marchLinePrefab;
    // Views by route object id, ascending.
    std::map<int64_t, engine::Weak<MarchLine>> marchLineViewLib;
    // World cells where a fight plays; a cell fought twice is listed twice.
    std::vector<engine::Vector2> fightingMarch;
    // The view the map camera follows.
    engine::Weak<MarchLine> currentMarchLine;
    std::set<int64_t> rmIdSet;
    // The spare view of ShowLine.
    engine::Weak<MarchLine> marchLine;

    void UpdateMarchLine();
    void RemoveMarch(int64_t id);
    void AddMarchLine(const std::shared_ptr<ZRClient::MarchLineVO>& marchline);
    void HideMenu(int64_t id, int32_t localX, int32_t localY);
    void ShowMonsterAttack(int32_t startX, int32_t startY, int32_t x, int32_t y);
    void ShowMonsterIdle(int32_t startX, int32_t startY, int32_t x, int32_t y);
    void ShowLine(const std::shared_ptr<ZRClient::MarchLineVO>& vo);
    void HideLine();

    std::string_view TypeName() const override { return "MarchLineContainer"; }
    bool WantsUpdate() const override { return false; }

private:
    bool LoadTemplate();
    std::shared_ptr<MarchLine> MakeView();
    // The fight at the view's target is over.
    void FightEnded(const std::shared_ptr<MarchLine>& view, engine::Vector2 target, bool monster);
};
