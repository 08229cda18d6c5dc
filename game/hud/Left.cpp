/*
 * Keeps a panel of march bars in step with the list of running jobs. UpdateMarch compares the list
 * with a table keyed by job uid, adds and removes bars, and each change lays out the rows again
 * and reapplies the fold. The panel's background, count and slide are then brought up to date.
 * Taps arrive by method name: one on a bar leads to the march on the map, one on its button
 * recalls the march, opens its rally or offers a speed-up, depending on the job's sub type. The
 * table holds weak references, so an entry can outlive its bar.
 */
#include "game/hud/Left.h"
#include "ui/widgets/ViewEvents.h"
#include "content/tables/ItemConstants.h"
#include "core/mvc/Facade.h"
#include "content/tables/PropertyConstants.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SceneState.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/hud/HideWorkerBar.h"
#include "game/hud/WorkerBar.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/ClickMarchLineNotication.h"
#include "game/map/MapProxy.h"
#include "game/march/MarchSubType.h"
#include "game/property/PropertyProxy.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "net/records/WarRecords.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/popup/QuickWindow.h"
#include <algorithm>
#include <set>

// Walks the slots and skips the emptied ones. The pointer leads into the vector, so it must not be
// kept across an Add, which may move the storage, or a Remove of the same uid.
engine::Weak<WorkerBar>* WorkerBarTable::Find(const std::string& uid)
{
    for (auto& entry : m_entries)
        if (entry && entry->first == uid)
            return &entry->second;
    return nullptr;
}

// Casting const away is harmless here, as the other overload changes nothing itself.
const engine::Weak<WorkerBar>* WorkerBarTable::Find(const std::string& uid) const { return const_cast<WorkerBarTable*>(this)->Find(uid); }

// A known uid keeps its slot, and so its row, and only gets the new bar. A new one takes the slot
// freed last, or goes at the end. With A, B, C held, removing A then B and adding D puts D in B's
// old slot, and the order is D, C.
void WorkerBarTable::Add(const std::string& uid, engine::Weak<WorkerBar> bar)
{
    if (auto* held = Find(uid)) {
        *held = std::move(bar);
        return;
    }
    if (!m_free.empty()) {
        m_entries[m_free.back()] = Entry { uid, std::move(bar) };
        m_free.pop_back();
    } else {
        m_entries.push_back(Entry { uid, std::move(bar) });
    }
    ++m_count;
}

bool WorkerBarTable::Remove(const std::string& uid)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i] && m_entries[i]->first == uid) {
            // The slot is emptied rather than erased, so the other entries keep their indexes and
            // the ones stored in m_free stay right.
            m_entries[i].reset();
            m_free.push_back(i);
            --m_count;
            return true;
        }
    return false;
}

// Returns copies in slot order, which is also the order of the rows on screen. Callers may
// therefore change the table while they walk the result.
std::vector<WorkerBarTable::Entry> WorkerBarTable::Entries() const
{
    std::vector<Entry> out;
    out.reserve(m_count);
    for (const auto& entry : m_entries)
        if (entry)
            out.push_back(*entry);
    return out;
}

namespace {

engine::SceneObject* ObjectOf(const std::shared_ptr<WorkerBar>& bar) { return bar ? bar->Object() : nullptr; }

// The kingdom list covers the map.
bool WorldListShown()
{
    auto game = MainGame::Instance();
    auto list = game ? game->worldList.Get() : nullptr;
    return list && list->ActiveInHierarchy();
}

}

void Left::Awake()
{
    if (auto title = workerBarTabelTitle.Get())
        title->SetText(ZR::Translate("common.total.marching"));
}

// Maps the names used by callbacks to the methods, on top of the base component's. The strings
// must match the callers' spelling exactly, "Woker" included.
const engine::MethodTable& Left::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<Left>(Component::Methods(),
        { { "onClickWokerBarNumber", &Left::onClickWokerBarNumber }, { "OnWorkerBarClick", &Left::OnWorkerBarClick },
            { "OnWorkerBarButtonClick", &Left::OnWorkerBarButtonClick } });
    return t;
}

void Left::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(workerBarTabel);
    map.Remap(workerBarTabelBg);
    map.Remap(workerBarTabelTitle);
    map.Remap(workerBarTabelNumber);
    map.Remap(hideWorkerButton);
}

// The object that carries the slide tween. The bars are its children, so they move with it; null
// when the reference is gone.
engine::SceneObject* Left::Body() const
{
    auto body = workerBarTabel.Get();
    return body ? body->Object() : nullptr;
}

// The list is taken as complete: a bar whose job is not in it is removed. For example, with bars
// for A and B and a list of B and C, B gets its new record, C is added and A goes.
void Left::UpdateMarch(const std::vector<ZRClient::WorkerPtr>& list)
{
    const std::size_t before = workerbarDic.Count();
    std::set<std::string> seen;
    for (const auto& job : list) {
        if (!job)
            continue;
        seen.insert(job->uid());
        if (auto* held = workerbarDic.Find(job->uid())) {
            if (auto bar = held->Get())
                bar->worker = job;
            // A finished job loses its bar even though it is still listed, and one that has no bar
            // yet doesn't get one.
            if (job->IsFinish())
                RemoveMarch(job->uid());
        } else if (!job->IsFinish()) {
            AddWorkerBar(job);
        }
    }
    // The uids are copied first because RemoveMarch empties the entry it is given, which would
    // destroy a key still in use.
    std::vector<std::string> gone;
    for (const auto& [uid, bar] : workerbarDic.Entries())
        if (!seen.contains(uid))
            gone.push_back(uid);
    for (const auto& uid : gone)
        RemoveMarch(uid);
    // Rows are laid out by each add and remove already; this part depends on the number of bars,
    // so it waits until all changes are made and runs once.
    if (workerbarDic.Count() != before)
        UpdateWorkerBarTable();
}

void Left::RemoveMarch(const std::string& id)
{
    auto* held = workerbarDic.Find(id);
    if (!held)
        return;
    // Read before Remove, which destroys the entry that held points to. An unknown id has returned
    // above, and a bar that is already gone still has its entry dropped.
    auto bar = held->Get();
    workerbarDic.Remove(id);
    if (auto* o = ObjectOf(bar))
        engine::SceneObject::Destroy(o->shared_from_this());
    LayoutWorkerBar();
}

// Makes a bar for the job under the panel's body. Without a template or a body it does nothing and
// leaves the table as it was.
void Left::AddWorkerBar(const ZRClient::WorkerPtr& job)
{
    if (!job)
        return;
    // Loaded on first use and kept; after a failed load the next call tries again.
    if (!workerBarPrefab)
        workerBarPrefab = engine::Resources::LoadTemplate(std::string(WORKER_BAR_PATH));
    auto* body = Body();
    if (!workerBarPrefab || !body)
        return;
    auto object = engine::SceneObject::Instantiate(*workerBarPrefab, body->shared_from_this());
    auto bar = object ? object->GetComponent<WorkerBar>() : nullptr;
    // A template without a WorkerBar is of no use, so the instance is destroyed at once rather
    // than left under the body with no entry to remove it by.
    if (!bar) {
        if (object)
            engine::SceneObject::DestroyImmediate(object);
        return;
    }
    ExtraMethods::Reset(object.get());
    // Entered before the layout below, which places only bars found in the table.
    workerbarDic.Add(job->uid(), bar);
    bar->Create(job);
    object->SetActive(CurrentScene::state == SceneState::MAP && !WorldListShown());
    LayoutWorkerBar();
}

void Left::UpdateWorkerBarTable()
{
    const auto bars = static_cast<int>(workerbarDic.Count());
    if (auto bg = workerBarTabelBg.Get())
        bg->SetHeight(bars > 0 ? static_cast<int>(ROW) * bars + BG_PAD : BG_EMPTY);
    auto city = CityProxy::Instance();
    // The base number of slots comes from the city and is passed to the property lookup; without
    // properties the base itself is shown, and without a city the base is 0.
    const float base = city ? city->getMarchSlotBase() : 0;
    auto properties = PropertyProxy::Instance();
    const float slots = properties ? properties->GetProperty1(PropertyConstants::MARCH_SLOTS, base) : base;
    if (auto number = workerBarTabelNumber.Get())
        number->SetText(std::to_string(bars) + "/" + ZR::FloatText(slots));
    auto tween = workerBarTabel.Get();
    auto* body = Body();
    if (!tween || !body)
        return;
    // The slide starts only when the panel rests exactly at one end: at From when there are bars,
    // at To when there are none. The exact comparison also leaves a panel caught between the ends
    // alone, as it matches neither.
    const float x = body->LocalPosition().x;
    if (bars > 0 && x == tween->From.x)
        tween->PlayForward();
    else if (bars == 0 && x == tween->To.x)
        tween->PlayReverse();
}

// Lets the player slide the empty panel in and out. While there are bars a tap does nothing.
void Left::onClickWokerBarNumber()
{
    auto tween = workerBarTabel.Get();
    auto* body = Body();
    if (workerbarDic.Count() > 0 || !tween || !body)
        return;
    const float x = body->LocalPosition().x;
    if (x == tween->To.x)
        tween->PlayReverse();
    else if (x == tween->From.x)
        tween->PlayForward();
}

// Puts bar i at -ROW * i, so the first stands at 0 and the rest follow downwards. The fold button
// shows only when there are more bars than a folded list keeps.
void Left::LayoutWorkerBar()
{
    const auto entries = workerbarDic.Entries();
    const auto n = static_cast<float>(entries.size());
    auto button = hideWorkerButton.Get();
    if (button)
        button->SetActive(entries.size() > static_cast<std::size_t>(WorkerBar::HIDE_BAR_NUMBER));
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (auto* o = ObjectOf(entries[i].second.Get()))
            o->SetLocalPosition({ BAR_X, -ROW * static_cast<float>(i), 0 });
    auto* body = Body();
    // The button's height is reckoned from the body's own position, not from the bars', which
    // takes the two to share a parent. Its x and z are kept.
    if (auto* o = button ? button->Object() : nullptr; o && body) {
        auto at = o->LocalPosition();
        o->SetLocalPosition({ at.x, body->LocalPosition().y - ROW * n, at.z });
    }
    // Runs last because the fold decides which bars stay on and where the button ends up;
    // unfolded, it arrives at the same button height as above.
    HideWorkBar(button && button->IsFolder());
}

// Applies the fold: folded, only the first HIDE_BAR_NUMBER rows stay active; unfolded, all of them
// do.
void Left::HideWorkBar(bool isFolder)
{
    const auto entries = workerbarDic.Entries();
    int count = 0;
    for (const auto& [uid, weak] : entries) {
        // Counted before the test, so the first bar is number 1. An entry whose bar is gone still
        // counts, as it does in the layout.
        ++count;
        if (auto* o = ObjectOf(weak.Get()))
            o->SetActive(!isFolder || count <= WorkerBar::HIDE_BAR_NUMBER);
    }
    const int bars = static_cast<int>(entries.size());
    auto* body = Body();
    const float bodyY = body ? body->LocalPosition().y : 0;
    float buttonY = 0;
    int height = 0;
    if (isFolder) {
        // Folded heights are fixed and don't grow with the number of bars, and the button sits a
        // fixed distance below the body.
        height = bars > 0 ? BG_FOLDED : BG_FOLDED_EMPTY;
        buttonY = bodyY - FOLDED_BUTTON;
    } else {
        // The same formula as in UpdateWorkerBarTable; the two must change together.
        height = bars > 0 ? static_cast<int>(ROW) * bars + BG_PAD : BG_EMPTY;
        buttonY = bodyY - ROW * static_cast<float>(bars);
    }
    if (auto bg = workerBarTabelBg.Get())
        bg->SetHeight(height);
    auto button = hideWorkerButton.Get();
    if (auto* o = button ? button->Object() : nullptr) {
        auto at = o->LocalPosition();
        o->SetLocalPosition({ at.x, buttonY, at.z });
    }
}

void Left::SetWorkerBar(bool b)
{
    for (const auto& [uid, weak] : workerbarDic.Entries())
        ViewEvents::SetActive(weak, b);
    ViewEvents::SetActive(Body(), b);
    auto button = hideWorkerButton.Get();
    // Reapplied last so that a folded list comes back folded. While b is false, it is the inactive
    // body above the bars that keeps them off the screen.
    HideWorkBar(button && button->IsFolder());
}

void Left::OnWorkerBarClick(ZRClient::WorkerPtr obj)
{
    if (!obj || !obj->marchWorker)
        return;
    auto map = MapProxy::Instance();
    // A negative id means there is no line for this march; 0 is a usable one. With a line, the tap
    // is passed on as a click on it; otherwise the view goes to the march's end point.
    const int64_t line = map ? map->GetMarchLineObjIdByMarchWorker(obj) : -1;
    if (line >= 0) {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ClickMarchLineNotication>(line));
        return;
    }
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(obj->marchWorker->end_x, obj->marchWorker->end_y, ZRGameVO::kid, true, nullptr);
}

void Left::OnWorkerBarButtonClick(std::shared_ptr<WorkerBar> bar)
{
    const auto job = bar ? bar->worker : nullptr;
    // Checked before the cast to the enum: a sub type of 0 or 16, for instance, is ignored instead
    // of falling into the default case and offering a speed-up.
    if (!job || job->sub_type < 1 || job->sub_type > 15)
        return;
    switch (static_cast<MarchSubType>(job->sub_type)) {
    case MarchSubType::GATHER:
    case MarchSubType::RESIDE:
    case MarchSubType::REINFORCE_RESIDE:
        Recall(bar);
        return;
    case MarchSubType::RALLY_STARTUP:
        ShowRally(*job, true);
        return;
    case MarchSubType::RALLY_RESIDE:
        ShowRally(*job, false);
        return;
    case MarchSubType::RALLY_ATTACK_SLAVE:
        if (job->marchWorker) {
            // The speed-up is meant for the rally's job, not this march, so a bare record carrying
            // just that job's id stands in for it.
            auto rally = std::make_shared<ZRClient::Worker>();
            rally->id = job->marchWorker->rally_job_id;
            SpeedUp(rally);
        }
        return;
    default:
        SpeedUp(job);
        return;
    }
}

// Asks for confirmation first. The callbacks hold the bar weakly, since it may be removed while
// the alert is open or the request is under way; confirming then does nothing.
void Left::Recall(const std::shared_ptr<WorkerBar>& bar)
{
    engine::Weak<WorkerBar> weak(bar);
    ZRAlert::Show(ZR::Translate("alert.notice.callback"), "", ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
        [weak] {
            auto bar = weak.Get();
            auto net = NetProxy::Instance();
            if (!bar || !net)
                return;
            // Off before the request goes out, so a second tap can't send another while the first
            // is pending.
            Utils::disabledButton(bar->btn.Get().get());
            // Enabled again on the reply, and on a refusal too, which would leave it off for good.
            const auto enable = [weak] {
                if (auto bar = weak.Get())
                    Utils::enabledButton(bar->btn.Get().get());
            };
            net->OnMarchCallBack(bar->worker, 0, 0, 0, enable, enable);
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// Finds the rally behind a march in the alliance's last list and opens its window. With no list,
// or no match in it, nothing happens.
void Left::ShowRally(const ZRClient::Worker& job, bool own)
{
    auto alliance = AllianceProxy::Instance();
    const auto& reply = alliance ? alliance->RallyListResponse() : nullptr;
    if (!job.marchWorker || !reply || !reply->rally_attack)
        return;
    const auto& m = *job.marchWorker;
    for (const auto& rally : *reply->rally_attack) {
        // The player's own rally is matched by target object and the job's start and end; one
        // joined, by city and the rally times stored in the march. All three values must agree,
        // and the first match is used.
        const bool match = own ? rally.d_obj_id == m.target_objid && rally.a_rally_start == job.start_time && rally.a_rally_end == job.end_time
                               : rally.a_city_id == m.target_objid && rally.a_rally_start == m.rally_start_time && rally.a_rally_end == m.rally_end_time;
        if (!match)
            continue;
        auto item = std::make_shared<AllianceWarAttackItemVO>();
        item->Seed(rally);
        if (auto frames = ZRFrameManager::Instance())
            frames->Show(std::string(WindowID::ALLIANCEWARRALLYVIEW_DIALOG), std::string(ContentID::ALLIANCEWARRALLYVIEW_CONTENT), item,
                std::string(WindowStyle::POP_BIG_WINDOW));
        return;
    }
}

void Left::SpeedUp(const ZRClient::WorkerPtr& job)
{
    auto quick = QuickWindow::instance.Get();
    if (!quick)
        return;
    // The qualified call runs TopWindow's own Show, whatever QuickWindow declares under that name.
    // The data travels in std::any, so the receiver must ask for exactly this shared pointer type,
    // and likewise for the job inside it.
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(ItemProxy::getItemIDByType(ItemTypeConstants::MARCH_SPEED_UP), std::any(job), std::string(),
            nullptr, nullptr, nullptr)));
}
