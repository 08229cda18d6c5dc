/*
 * Connects the attack dialog with the game. OnCreate unpacks the map cell and fills the view, and
 * notifications refresh the lord's level and the attack conditions while the dialog is on screen.
 * A permitted attack tap returns from the view as OnAttack, which finds a path from the city to
 * the cell, sends the march and hides the window. The handlers given to the view capture this
 * mediator, so they are valid only between OnRegister and OnRemove.
 */
#include "game/march/AttackMonsterViewMediator.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapCoord.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/scene/SceneState.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/WorkerNotication.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/map/TileMenuActions.h"
#include "game/march/AttackMonsterView.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/march/MonsterProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"

AttackMonsterViewMediator::AttackMonsterViewMediator(const std::shared_ptr<AttackMonsterView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<AttackMonsterView> AttackMonsterViewMediator::View() const { return std::dynamic_pointer_cast<AttackMonsterView>(Page()); }

bool AttackMonsterViewMediator::Active() const
{
    auto view = View();
    // A dialog that exists but is hidden counts as inactive, so notifications do not touch it.
    return view && view->Object() && view->Object()->ActiveInHierarchy();
}

ZR::MVC::NotificationInterests AttackMonsterViewMediator::ListNotificationInterests()
{
    return { { DefaultNotication::PLAYER_STATUS_CHANGE,
                 [this](const ZR::MVC::NotificationPtr&) {
                     if (Active())
                         View()->setLordLevel();
                 } },
        { WorkerNotication::WORKER_FINISH, [this](const ZR::MVC::NotificationPtr&) {
             if (Active())
                 View()->setAttackMonsterInfo();
         } } };
}

void AttackMonsterViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        // Captures a raw this, which is why OnRemove has to reset both handlers.
        view->attackHandler = [this](int32_t isLoop) { OnAttack(isLoop); };
        view->researchHandler = [this] { OnResearch(); };
    }
}

void AttackMonsterViewMediator::OnRemove()
{
    if (auto view = View()) {
        // Stops the view's one-second timer, which would otherwise go on ticking without a
        // mediator.
        view->CancelInvoke();
        view->attackHandler = nullptr;
        view->researchHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AttackMonsterViewMediator::OnCreate(const std::any& data)
{
    // The pointer form gives null when the data holds another type, so wrong data ends in the
    // return below and not in an exception.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    auto view = View();
    if (!cell || !*cell || !view)
        return;
    m_cell = *cell;
    auto monster = MonsterProxy::getMonster(m_cell->obj_id, m_cell->obj_typeid);
    SetTitle(ZR::Translate(m_cell->IsFogTower() ? "attack.tower.title" : "attack.monster.title"));
    view->clearData();
    view->initUI();
    // A null monster record is accepted here; initData then returns without drawing.
    view->initData(m_cell, monster);
}

void AttackMonsterViewMediator::OnAttack(int32_t isLoop)
{
    auto net = NetProxy::Instance();
    auto city = CityProxy::Instance();
    if (!net || !city || !m_cell)
        return;
    const std::vector<MapCoord> path = ZRClient::MapVO::FindPath(MapCoord(city->City.xCoord, city->City.yCoord), MapCoord(m_cell->localX, m_cell->localY));
    // A march line needs a start, a corner and an end, taken from points 0, 1 and 2. A shorter
    // path would be indexed past its end, so nothing is sent and the dialog stays open.
    if (path.size() < 3) {
        ZRLog::PrintfError("AttackMonsterViewMediator: no route to the monster; nothing sent");
        return;
    }
    ZRClient::MarchLineVO line;
    line.startX = path[0].x;
    line.startY = path[0].y;
    line.cornerX(path[1].x);
    line.cornerY(path[1].y);
    line.endX = path[2].x;
    line.endY = path[2].y;
    if (auto player = PlayerProxy::Instance())
        line.avatar = player->Avatar();
    net->OnCreateMarch(0, MarchSubType::ATTACK, line, *m_cell, {}, nullptr, 0, isLoop, {}, 0, 0, 0, 0, -1, 0);
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::ATTACKMONSTERVIEW_DIALOG));
}

void AttackMonsterViewMediator::OnResearch()
{
    auto city = CityProxy::Instance();
    auto college = city ? city->City.FindCollegeBuilding() : nullptr;
    // Without this building there is no slot to move to, so the player gets a notice and the
    // dialog stays open.
    if (!college) {
        TileMenuActions::Notice("attack.research.level");
        return;
    }
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::ATTACKMONSTERVIEW_DIALOG));
    if (auto scenes = SceneProxy::Instance())
        scenes->ChangeScene(SceneState::CITY);
    // The city scene is requested first because the slot lies there. The callback captures
    // nothing, so it can run after this mediator has gone.
    SendNotification(std::make_shared<MoveSlotNotication>(college->slot, 1.f, [] {
        ZRFrameManager::Open(WindowID::RESEARCHABILITIESVIEW_DIALOG, ContentID::RESEARCHABILITIESVIEW_CONTENT, {}, WindowStyle::POP_WINDOW);
    }));
}
