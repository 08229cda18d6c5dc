/*
 * Feeds the troop selection view and turns the player's choice into a march. OnRegister connects
 * the view's callbacks to this object, and OnCreate takes the march record and loads the city's
 * troops. A refill then works out the capacity first, the recommended counts second, and hands
 * both to the view last. The counts travel inside the shared troop records: recommendMarchCount
 * for the normal mode and settingCount for the presets, where the cells read them back. Network
 * replies and march checks may arrive after the dialog has closed, so their callbacks hold weak
 * references or their own copies.
 */
#include "game/march/SelectTroopListMediator.h"
#include "content/sound/SoundManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SceneState.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/TileMenuActions.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchVO.h"
#include "game/march/MarchWorker.h"
#include "game/player/PlayerProxy.h"
#include "game/property/EffectUpdateNotication.h"
#include "game/troops/TroopProxy.h"
#include "game/troops/TroopVO.h"
#include "net/records/TroopRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <cmath>

namespace {

// Used as the amount left on a resource cell until PlayerProxy::FTEComplete() is true.
constexpr int32_t NO_TUTORIAL_LEFT = 1000000;
constexpr int32_t ALLIANCE_CHAT = 12002;

// Turns one preset into a map from troop type id to count. A null list or missing settings give an
// empty map, and a mode not named in the switch reads setting_5. A key that does not parse is
// logged and dropped, so one bad entry does not lose the rest of the preset.
std::map<int32_t, int32_t> Slot(const ZRServer::TroopSettingList* list, SelectTroopList::MarchMode mode)
{
    std::map<int32_t, int32_t> out;
    if (!list || !list->troop_setting)
        return out;
    const auto& s = *list->troop_setting;
    const ZR::IdCounts* slot = &s.setting_5;
    switch (mode) {
    case SelectTroopList::MarchMode::MODE1: slot = &s.setting_1; break;
    case SelectTroopList::MarchMode::MODE2: slot = &s.setting_2; break;
    case SelectTroopList::MarchMode::MODE3: slot = &s.setting_3; break;
    case SelectTroopList::MarchMode::MODE4: slot = &s.setting_4; break;
    default: break;
    }
    for (const auto& [key, count] : *slot) {
        if (const auto id = ParseIdText<int32_t>(key))
            out[*id] = count;
        else
            ZRLog::PrintfError("SelectTroopListMediator: preset troop id \"" + key + "\" is no number; skipped");
    }
    return out;
}

}

SelectTroopListMediator::SelectTroopListMediator(const std::shared_ptr<SelectTroopList>& view) : ZRContentMediator(NAME, view) { }

// Null when the page is gone or is of another type, which is why callers test the result before
// using it.
std::shared_ptr<SelectTroopList> SelectTroopListMediator::View() const { return std::dynamic_pointer_cast<SelectTroopList>(Page()); }

ZR::MVC::NotificationInterests SelectTroopListMediator::ListNotificationInterests()
{
    return { { EffectUpdateNotication::EFFECT_UPDATE, [this](const ZR::MVC::NotificationPtr&) {
                  // An effect change can alter the march capacity, so the fill is worked out
                  // again. Before OnCreate has accepted a march there is nothing to fill, and
                  // Refill reads march without a test of its own.
                  if (View() && march)
                      Refill();
              } } };
}

void SelectTroopListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // These callbacks capture a plain this. OnRemove clears them, because a view that outlives the
    // mediator would otherwise call into a destroyed object.
    view->onMarchHandler = [this](const SelectTroopList::Selection& s, int64_t id, int32_t type, int32_t level) { OnMarchHandler(s, id, type, level); };
    view->OnSwitchMarchModeHandler = [this](MarchMode mode, bool fromCancel) { OnSwitchModeHandler(mode, fromCancel); };
    view->OnSaveTroopSettingHandler = [this](MarchMode mode, const SelectTroopList::Selection& s) { OnSaveTroopSettingHandler(mode, s); };
    view->OnDeployDragonHandler = [this](int32_t type) { OnDeployDragonHandler(type); };
}

void SelectTroopListMediator::OnRemove()
{
    if (auto view = View()) {
        view->onMarchHandler = nullptr;
        view->OnSwitchMarchModeHandler = nullptr;
        view->OnSaveTroopSettingHandler = nullptr;
        view->OnDeployDragonHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void SelectTroopListMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast yields null for data of another type instead of throwing, so a
    // wrong argument ends in the log line below.
    const auto* vo = std::any_cast<std::shared_ptr<ZRView::MarchVO>>(&data);
    if (!vo || !*vo || !(*vo)->mapCell) {
        ZRLog::PrintfError("SelectTroopListMediator: opened without a march record");
        return;
    }
    march = *vo;
    // Dropping the cached presets makes the first preset chosen after opening fetch them again,
    // and the dragon's share of the capacity starts from none.
    settings = nullptr;
    dragonLeadership = 0;
    troopList.clear();
    if (auto city = CityProxy::Instance())
        troopList = city->City.FindPlayerTroops();
    // The order matters: the capacity depends on march, the recommended counts depend on the
    // capacity, and switching to NORMAL hands both to the view.
    UpdateMarchCapacity();
    UpdateRecommendedCount();
    OnSwitchModeHandler(MarchMode::NORMAL, false);
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound("sfx_selecttroop");
}

void SelectTroopListMediator::Refill()
{
    UpdateMarchCapacity();
    UpdateRecommendedCount();
    if (auto view = View())
        view->SetData(troopList, maxCapacity, march->mapCell, march, true);
}

void SelectTroopListMediator::UpdateMarchCapacity()
{
    int64_t capacity = dragonLeadership;
    if (auto city = CityProxy::Instance())
        capacity += city->City.MaxMarchCapacity();
    // Joining others is also bounded by what they can still take. With 40000 from the city, 5000
    // from the dragon and a reinforceMax of 30000, the sum of 45000 is cut to 30000.
    if (march && (march->marchType == MarchSubType::REINFORCE || march->marchType == MarchSubType::RALLY_JOIN))
        capacity = std::min<int64_t>(capacity, march->reinforceMax);
    maxCapacity = static_cast<int32_t>(std::clamp<int64_t>(capacity, INT32_MIN, INT32_MAX));
}

// Writes recommendMarchCount into the troop records in list order, so earlier types use up the
// capacity first. On a resource cell the amount left to carry limits the fill as well; for other
// targets the capacity alone does. It needs an up-to-date maxCapacity.
void SelectTroopListMediator::UpdateRecommendedCount()
{
    const auto cell = march ? march->mapCell : nullptr;
    int64_t taken = 0;
    // Cuts a recommendation to the room left and books it in taken. With a capacity of 1000,
    // asking for 600 and then 700 gives 600 and 400; taken is then 1000 and later types get 0. A
    // negative capacity also gives 0.
    const auto bound = [&](int64_t recommended) {
        if (taken + recommended >= maxCapacity) {
            recommended = maxCapacity - taken;
            taken = maxCapacity;
        } else {
            taken += recommended;
        }
        return static_cast<int32_t>(std::max<int64_t>(recommended, 0));
    };
    if (cell && cell->isResource()) {
        const int32_t weight = PlayerProxy::GetResWeightByType(cell->obj_type);
        int64_t left = PlayerProxy::FTEComplete() ? cell->extraInfo.total : NO_TUTORIAL_LEFT;
        for (const auto& troop : troopList) {
            if (!troop)
                continue;
            const float load = troop->getTroopLoad();
            int64_t recommended = 0;
            // The load is the divisor in one branch below and the weight in the other, so neither
            // may be 0. The type still gets a count of 0 written, which replaces one from an
            // earlier fill.
            if (weight <= 0 || load <= 0) {
                ZRLog::PrintfError("SelectTroopListMediator: weight " + std::to_string(weight) + " or load " + std::to_string(load) + " of troop "
                    + std::to_string(troop->type_id) + " is not above 0; none recommended");
            } else {
                // What the cell holds after the whole type has loaded. With 1000 left, 100 troops
                // of load 5 and weight 2 carry 250, so all 100 go and 750 remain.
                const float after = static_cast<float>(left) - std::floor(load * static_cast<float>(troop->count) / static_cast<float>(weight));
                if (after >= 0) {
                    recommended = troop->count;
                    left = static_cast<int64_t>(after);
                } else {
                    // The type can carry more than is left, so just enough troops go, rounded up.
                    // With 100 left, weight 2 and load 5 that is 200 / 5 = 40 troops. Later types
                    // then find 0 left and get none.
                    recommended = static_cast<int64_t>(std::ceil(static_cast<float>(left * weight) / load));
                    left = 0;
                }
            }
            // The amount left was reduced by the count before this cut. That does no harm, since
            // once the capacity cuts a type, the following ones get 0 anyway.
            troop->recommendMarchCount = bound(recommended);
        }
        return;
    }
    for (const auto& troop : troopList) {
        if (!troop)
            continue;
        // An exact fit takes the other branch with the same result: with a capacity of 1000 and
        // types of 600 and 400, the second gets 1000 - 600 = 400.
        if (taken + troop->count < maxCapacity) {
            troop->recommendMarchCount = troop->count;
            taken += troop->count;
        } else {
            troop->recommendMarchCount = static_cast<int32_t>(std::max<int64_t>(maxCapacity - taken, 0));
            taken = maxCapacity;
        }
    }
}

void SelectTroopListMediator::OnSwitchModeHandler(MarchMode mode, bool fromCancel)
{
    auto view = View();
    if (!view || !march)
        return;
    // The enum value doubles as the preset number shown in the title, and values outside 1 to 5
    // are ignored below.
    const int32_t slot = static_cast<int32_t>(mode);
    if (mode == MarchMode::NORMAL) {
        const auto type = march->marchType;
        SetTitle(ZR::Translate(type == MarchSubType::REINFORCE ? "common.reinforce"
                : type == MarchSubType::RALLY_STARTUP || type == MarchSubType::RALLY_JOIN ? "common.war_rally"
                                                                                          : "dialogs.march.title"));
        view->SetData(troopList, maxCapacity, march->mapCell, march, true);
        return;
    }
    if (slot < 1 || slot > 5)
        return;
    SetTitle(ZR::Translate("dialogs.march.queue.title", { { "pos", std::to_string(slot) } }));
    // Once fetched, the presets are kept, so switching between them needs no further request.
    if (settings) {
        UpdateTroopSettingCount(mode, fromCancel);
        return;
    }
    auto net = NetProxy::Instance();
    if (!net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = true;
    if (auto rows = view->list.Get())
        busy->trigger = rows->ObjectPtr();
    // The reply may find the mediator gone or showing another view. Weak references avoid keeping
    // either alive, and the test in the callback drops a reply meant for a dialog that is no
    // longer there.
    const std::weak_ptr<SelectTroopListMediator> me = weak_from_this();
    const engine::Weak<SelectTroopList> page(view);
    net->GetTroopSettingsList(
        [me, page, mode, fromCancel](const ZRServer::TroopSettingList& reply) {
            auto self = me.lock();
            if (!self || !page.Get() || self->View() != page.Get())
                return;
            self->settings = std::make_shared<ZRServer::TroopSettingList>(reply);
            self->UpdateTroopSettingCount(mode, fromCancel);
        },
        busy);
}

// Copies the chosen preset into the troop records, puts its types first and shows the result.
// settings may be null, in which case every count becomes 0. isEnough tells the view whether the
// city can fill the preset.
void SelectTroopListMediator::UpdateTroopSettingCount(MarchMode mode, bool fromCancel)
{
    auto view = View();
    if (!view || !march)
        return;
    const auto saved = Slot(settings.get(), mode);
    bool isEnough = true;
    for (const auto& troop : troopList) {
        if (!troop)
            continue;
        const auto it = saved.find(troop->type_id);
        // A type the preset lacks is set to 0, or it would keep the count of the preset shown
        // before. A saved 500 with 300 owned stays 500 here and marks the preset as not fillable.
        troop->settingCount = it == saved.end() ? 0 : it->second;
        if (it != saved.end() && troop->count < it->second)
            isEnough = false;
    }
    // The loop above walks the city's troops and so cannot notice a saved type that is missing
    // from the list altogether.
    for (const auto& [id, count] : saved)
        if (std::none_of(troopList.begin(), troopList.end(), [id = id](const auto& t) { return t && t->type_id == id; }))
            isEnough = false;
    // Types used by the preset come first, each group in the order of TroopProxy::SortRules, and
    // null entries go last. This reorders troopList itself, so a later UpdateRecommendedCount
    // fills the types in the new order.
    std::stable_sort(troopList.begin(), troopList.end(), [](const ZRClient::TroopPtr& a, const ZRClient::TroopPtr& b) {
        if (!a || !b)
            return a && !b;
        const bool savedA = a->settingCount > 0, savedB = b->settingCount > 0;
        if (savedA != savedB)
            return savedA;
        return TroopProxy::SortRules(*a, *b) < 0;
    });
    // The notice is left out when the switch came from a cancel; the view still receives isEnough.
    if (!isEnough && !fromCancel)
        TileMenuActions::Notice("warning.troopsetting.notenough");
    view->SetData(troopList, maxCapacity, march->mapCell, march, isEnough);
}

void SelectTroopListMediator::OnSaveTroopSettingHandler(MarchMode mode, const SelectTroopList::Selection& selection)
{
    auto net = NetProxy::Instance();
    auto view = View();
    if (!net || !view)
        return;
    const std::weak_ptr<SelectTroopListMediator> me = weak_from_this();
    const engine::Weak<SelectTroopList> page(view);
    net->SetTroopSettingsList(static_cast<int32_t>(mode), selection, [me, page, mode](const ZRServer::TroopSettingList& reply) {
        auto self = me.lock();
        if (!self || !page.Get() || self->View() != page.Get())
            return;
        // The reply carries the preset list, so it replaces the cache directly and the dialog
        // shows what was stored, without a second fetch.
        self->settings = std::make_shared<ZRServer::TroopSettingList>(reply);
        self->UpdateTroopSettingCount(mode, false);
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.setingformation.success"), "common_tanhao", 0);
    });
}

void SelectTroopListMediator::OnDeployDragonHandler(int32_t dragonType)
{
    // A negative type means no dragon. That case and a type with no record both leave 0, so the
    // previous dragon's soldiers never stay in the capacity.
    dragonLeadership = 0;
    if (dragonType >= 0)
        if (auto dragons = DragonProxy::Instance())
            if (auto dragon = dragons->getDragonVOByType(dragonType))
                dragonLeadership = dragon->currSoldiers() + dragon->currStepSoldiers();
    if (View() && march)
        Refill();
}

// Returns an empty string when the job has no march part. The level comes from the target, the
// coordinates and target id from the job.
std::string SelectTroopListMediator::RallyAnnouncement(const ZRClient::MapCellVO& target, const ZRClient::Worker& job)
{
    if (!job.marchWorker)
        return {};
    const auto& payload = *job.marchWorker;
    const std::string caption = ZR::Translate(target.isAllianceCampsite() ? "system.chat.rally.campsite" : "system.chat.rally.castle",
        { { "level", std::to_string(target.level) }, { "x", std::to_string(payload.end_x) }, { "y", std::to_string(payload.end_y) } });
    // With target 77, start 100 and end 400 this gives "77|100|400", which becomes the head of the
    // url tag below.
    const std::string link = std::to_string(payload.target_objid) + "|" + std::to_string(job.start_time) + "|" + std::to_string(job.end_time);
    // Both directions link the caption and close the link: left open, it would run on into
    // whatever the chat line shows after it.
    return "[url=" + link + "*99999][u][9d1e0c]" + caption + "[-][/u][/url]";
}

// Runs three steps, each started from the callback of the one before: the power check, the
// protection check, then the march itself. The selection is captured by value, since the caller's
// reference may be gone when a check answers.
void SelectTroopListMediator::OnMarchHandler(const SelectTroopList::Selection& selection, int64_t dragonId, int32_t dragonType, int32_t dragonLevel)
{
    if (!march || !march->mapCell)
        return;
    // Copies, not the mediator: the checks may answer after the dialog has gone.
    const auto vo = march;
    const auto cell = march->mapCell;
    const engine::Weak<SelectTroopList> page(View());
    MarchProxy::CheckPower(*vo, [vo, cell, page, selection, dragonId, dragonType, dragonLevel] {
        // The check is skipped for campsite targets and for targets of the player's own alliance.
        // With target alliance 12 and player alliance 12 it is off; a target alliance of 0 keeps
        // it on, as does a missing PlayerProxy.
        bool checkProtect = true;
        if (cell->isAllianceCampsite() || vo->isRallyAllianceCamp)
            checkProtect = false;
        else if (auto player = PlayerProxy::Instance())
            checkProtect = vo->target_alliance_id <= 0 || vo->target_alliance_id != player->allianceID();
        MarchProxy::CheckProtection(
            *cell,
            [vo, cell, page, selection, dragonId, dragonType, dragonLevel](int32_t doBreak) {
                // Disabling the button keeps a second press from sending the same troops again.
                // The page may already be gone, and the march is created regardless.
                if (auto view = page.Get())
                    if (auto button = view->btnMarch.Get())
                        button->SetIsEnabled(false);
                const bool rally = vo->marchType == MarchSubType::RALLY_STARTUP;
                MarchProxy::CreateMarch(
                    *cell, vo->marchType, selection,
                    [rally, cell](int64_t jobId, int32_t jobType) {
                        auto city = CityProxy::Instance();
                        auto net = NetProxy::Instance();
                        if (!rally || !city || !net)
                            return;
                        // A rally is announced from the created job, because the link needs its
                        // times and target id. Testing marchWorker here keeps the empty string of
                        // RallyAnnouncement out of the chat.
                        auto job = city->City.FindWorker(jobId, jobType);
                        if (job && job->marchWorker)
                            net->OnSendChatMessage(ALLIANCE_CHAT, RallyAnnouncement(*cell, *job));
                    },
                    doBreak, {}, vo->rallyTime, vo->targetJobId, 0, dragonId, dragonType, dragonLevel);
                // This stands outside the job callback above, so closing the windows does not wait
                // for a job id. That callback captures neither the page nor the mediator and can
                // still run afterwards.
                if (auto frames = ZRFrameManager::Instance())
                    if (auto frame = frames->ZRFrame())
                        frame->CloseAllOpenWindows();
                DefaultNotication::Send(DefaultNotication::SHOW_HIDE_BOTTOM_CHAT);
                if (auto scenes = SceneProxy::Instance(); scenes && scenes->inCity())
                    scenes->ChangeScene(SceneState::MAP);
            },
            checkProtect);
    });
}
