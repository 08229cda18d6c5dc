/*
 * Free functions that turn a menu choice into a window, an alert or a proxy request. They keep no
 * state: the cell or job arrives as an argument, and proxies are looked up when the action runs. A
 * proxy tested for null here makes the action do nothing when it is absent. Windows receive their
 * cell or march wrapped in std::any, so the receiving content has to unwrap exactly the type that
 * was put in.
 */
#include "game/map/TileMenuActions.h"
#include "core/reward/AllianceButton.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"

namespace TileMenuActions {

namespace {

// Two separate bits joined, so one alert carries both the confirm and the cancel button.
constexpr int32_t BOTH_BUTTONS = ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT;

}

ZRView::MenuItemVO Entry(std::string_view key, std::string_view icon, ZRView::MenuItemVO::Action action)
{
    return ZRView::MenuItemVO(ZR::Translate(key), "", std::string(icon), std::move(action));
}

void ShowGetAndUse(std::vector<int32_t> ids, std::any target, std::function<void(int32_t)> selectItem)
{
    // Without a quick window service the call does nothing, and the ids, target and callback are
    // dropped.
    if (auto quick = Service<IQuickWindow>::Get())
        quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
            std::any(std::make_shared<GetAndUseItemData>(std::move(ids), std::move(target), std::string(), nullptr, nullptr, std::move(selectItem))));
}

void Notice(std::string_view key, const std::map<std::string, std::string>& pairs, std::string_view title)
{
    // The title key is translated only when given; an empty one goes through as an empty string
    // and is not looked up.
    ZRAlert::Show(ZR::Translate(key, pairs), title.empty() ? std::string() : ZR::Translate(title), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "",
        ZRAlert::ALIGN_CENTER);
}

void Ask(std::string_view key, std::string_view title, int32_t level, std::string_view confirm, std::string_view cancel,
    std::function<void()> onConfirm)
{
    // The level arrives as a plain integer and is cast unchecked, so callers must pass a value of
    // ALERT_LEVEL. Only confirming has a callback; the null after it leaves the other button
    // without one.
    ZRAlert::Show(ZR::Translate(key), title.empty() ? std::string() : ZR::Translate(title), static_cast<ZRClient::ALERT_LEVEL>(level), BOTH_BUTTONS,
        ZR::Translate(confirm), std::move(onConfirm), nullptr, ZR::Translate(cancel), ZRAlert::ALIGN_CENTER);
}

void AttackSelection(const CellPtr& cell)
{
    // The window gets a new MarchVO holding the cell and the ATTACK subtype, not the bare cell
    // that Scout passes.
    ZRFrameManager::Open(WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST, std::any(std::make_shared<ZRView::MarchVO>(MarchSubType::ATTACK, cell, 0, 0, 0)),
        WindowStyle::POP_BIG_WINDOW);
}

void Scout(const CellPtr& cell) { ZRFrameManager::Open(WindowID::SCOUT_VIEW_DIALOG, ContentID::SCOUT_VIEW, std::any(cell), WindowStyle::POP_SMALL_WINDOW); }

void PlayerInfo(int32_t playerId)
{
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(playerId);
}

void RecallJob(const std::shared_ptr<ZRClient::Worker>& job)
{
    auto net = NetProxy::Instance();
    if (net && job)
        net->OnMarchCallBack(job, 0, 0, 0);
}

void Recall(const CellPtr& cell)
{
    // The cell is tested here because it is dereferenced for the lookup. A lookup that finds no
    // job returns null, which RecallJob ignores.
    if (cell)
        RecallJob(MapProxy::GetMarchWorkerByMapCell(*cell));
}

void TileInformation(const CellPtr& cell, std::function<void()> then)
{
    auto net = NetProxy::Instance();
    // The follow-up travels with the request. With no proxy or no cell nothing is sent and the
    // follow-up does not run.
    if (net && cell)
        net->OnGetSceneTileInfo(cell->localX, cell->localY, std::move(then));
}

void CellDetails(const CellPtr& cell)
{
    ZRFrameManager::Open(WindowID::FTE_MAP_ALERT_DIALOG, ContentID::FTE_MAP_ALERT, std::any(cell), WindowStyle::DETAIL_WINDOW);
}

void ResourceDetails(const CellPtr& cell)
{
    // A null cell fails the first test and goes on to CellDetails, so the flag is read only from a
    // real cell.
    if (cell && cell->isMonsterDropRes())
        ZRFrameManager::Open(WindowID::FTE_MONSTER_RES_DIALOG, ContentID::FTE_MONSTER_RES_ALERT, std::any(cell), WindowStyle::POP_SMALL_WINDOW);
    else
        CellDetails(cell);
}

void Reinforce(const CellPtr& cell)
{
    if (auto alliances = AllianceProxy::Instance())
        alliances->ReinforcePlayer(cell);
}

void DeclareWar(const CellPtr& cell) { MapProxy::OnRallyWar(cell); }

ZRView::MenuItemVO::Action BehindAlliance(ZRView::MenuItemVO::Action action)
{
    // Membership is checked when the entry is pressed, not when the menu is built, so joining or
    // leaving an alliance while the menu is open still takes the right branch. The closure owns
    // the action, and an empty action is skipped.
    return [action = std::move(action)] {
        auto alliances = AllianceProxy::Instance();
        if (alliances && alliances->HasAlliance()) {
            if (action)
                action();
        } else {
            Utils::PressAllianceButton(false);
        }
    };
}

}
