/*
 * Runs the board that lists event equipment by group, with the player's silver and the current
 * crafting job above it. The mediator's OnCreate clears and refills the view; initData reads
 * silver and worker, builds the groups and reloads the list, which hands each row its group and
 * the worker. A row loads its monster model asynchronously and sends clicks upwards by method name
 * to the board, which opens the group's equipment list or shows a notice. A repeating timer
 * refreshes the job's bar until the job ends.
 */
#include "game/equip/EquipActivityBoard.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "content/bundles/AssetOwner.h"
#include "engine/Layers.h"
#include "engine/ReferenceMap.h"
#include "engine/Template.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipBoardInterests.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipTypeBoard.h"
#include "game/equip/EquipTypeConstants.h"
#include "game/equip/EquipTypeListData.h"
#include "game/march/MonsterProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"

namespace {

// Registers the view with its mediator during static initialisation, before any board exists;
// Awake merely mentions the constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<EquipActivityBoard, EquipActivityBoardMediator>();

// One constant serves the method table and the calls that start, query and cancel the timer, so
// they cannot disagree on the name.
constexpr const char* TIMER = "UpdateTimeLeft";

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

bool InGroup(const ZRClient::EquipActivityVO& group, int32_t equipClass)
{
    for (const auto& row : group.equips)
        if (row && row->EQUIP_CLASS == equipClass)
            return true;
    return false;
}

}

const engine::MethodTable& EquipActivityItem::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<EquipActivityItem>(ViewListItem::Methods(), { { "OnClickItem", &EquipActivityItem::OnClickItem } });
    return table;
}

void EquipActivityItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(bg);
    map.Remap(effectSprite);
    map.Remap(effectTween);
    map.Remap(effect);
    map.Remap(modelAnchor);
    map.Remap(modelCamera);
    map.Remap(busyAnchor);
}

void EquipActivityItem::initData(const std::shared_ptr<ZRClient::EquipActivityVO>& record, const ZRClient::WorkerPtr& job, int index)
{
    vo = record;
    if (!record)
        return;
    SetText(lblName, record->Name());
    const bool odd = index % 2 != 0;
    if (auto background = bg.Get())
        background->SetSpriteName(odd ? "historybtn" : "catalogbtn");
    const engine::Color colour = odd ? ODD_COLOR : EVEN_COLOR;
    if (auto sprite = effectSprite.Get())
        sprite->SetColor(colour);
    if (auto tween = effectTween.Get())
        tween->From = colour;
    // Each row's camera sees a slab of depth of its own, half a unit thick: row 0 covers -10 to
    // -9.5, row 1 covers -9.5 to -9. ShowModel puts the model inside the same slab, which keeps a
    // row's camera from drawing its neighbours' models.
    const float near = static_cast<float>(index) * 0.5f - 10;
    const float far = near + 0.5f;
    if (auto camera = modelCamera.Get()) {
        camera->SetNearClipPlane(near);
        camera->SetFarClipPlane(far);
    }
    // The indicator is keyed by the row's index, and the load callback captures the same key to
    // hide it again.
    const std::string key = "monster_level" + std::to_string(index);
    if (auto anchor = busyAnchor.Get()) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = anchor->shared_from_this();
        busy->POS = INDICATOR_POS::CUSTOM;
        busy->Mask = false;
        NetIndicatorManager::Instance().ShowIndicator(key, busy);
    }
    auto self = std::static_pointer_cast<EquipActivityItem>(shared_from_this());
    // The load may end after the row is gone, so the callback holds it weakly.
    const engine::Weak<EquipActivityItem> weak(self);
    auto* owner = Object();
    MonsterProxy::loadAvatarAnimator(record->MonsterAvatar(), ZR::AssetBundles::AssetOwner(owner ? owner->shared_from_this() : nullptr), nullptr,
        [weak, key, near, far](std::shared_ptr<engine::Template> model) {
            // Hiding comes before the check on the row; otherwise a row that vanished during the
            // load would leave its indicator registered.
            NetIndicatorManager::Instance().HideIndicator(key);
            auto row = weak.Get();
            if (!row)
                return;
            // A failed load passes null, which still clears the old model from the anchor.
            row->ShowModel(model ? engine::SceneObject::Instantiate(*model) : nullptr, near, far);
        });
    if (job && job->equipWorker && job->Lefttime() > 0)
        if (auto e = effect.Get())
            e->SetActive(InGroup(*record, job->equipWorker->equip_type));
}

void EquipActivityItem::ShowModel(const std::shared_ptr<engine::SceneObject>& model, float near, float far)
{
    auto anchor = modelAnchor.Get();
    if (!anchor)
        return;
    // Iterates over a copy, since destroying a child may change the anchor's own list.
    for (const auto& child : std::vector(anchor->Children()))
        engine::SceneObject::Destroy(child);
    if (!model)
        return;
    model->SetParent(anchor->shared_from_this());
    model->ResetTransform();
    // The scale is taken from the parent of the UI root, and stays 1 when there is no such parent.
    // A scale of 0 also counts as 1, because it is divided by below.
    float scale = 1;
    if (auto root = engine::UIRoot::Find(*anchor); root && root->Object() && root->Object()->Parent())
        scale = root->Object()->Parent()->LocalScale().x;
    if (scale == 0)
        scale = 1;
    const auto at = model->LocalPosition();
    // Places the model at the middle of the camera's slab, with the sign turned and the scale
    // divided out. Row 0 has its middle at -9.75, so y becomes 9.75 at scale 1 and 19.5 at scale
    // 0.5.
    model->SetLocalPosition({ at.x, -0.5f * (near + far) / scale, at.z });
    model->SetLayerRecursively(engine::Layers::NameToLayer("Monster"));
}

void EquipActivityItem::OnClickItem()
{
    // The board's method table holds this name, and the value sent has the pointer type its
    // handler takes. A row that has no record yet sends nothing.
    if (auto* o = Object(); o && vo)
        o->SendMessageUpwards("clickEquipItem", std::any(vo));
}

const engine::MethodTable& EquipActivityBoard::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipActivityBoard>(BaseListView::Methods(),
        { { TIMER, &EquipActivityBoard::UpdateTimeLeft }, { "clickEquipItem", &EquipActivityBoard::clickEquipItem },
            { "OnClickDetails", &EquipActivityBoard::OnClickDetails }, { "OnClickStorage", &EquipActivityBoard::OnClickStorage },
            { "OnClickHelp", &EquipActivityBoard::OnClickHelp } });
    return table;
}

void EquipActivityBoard::Awake()
{
    (void)registered;
    BaseListView::Awake();
    SetText(lblDetails, ZR::Translate("common.details"));
    SetText(lblStorage, ZR::Translate("storagebox.tab.material"));
    if (Object())
        EquipHelpPanel::Make(*Object(), helpContent, btnHelp, "common.event.equipment", "equip.special.help.content");
}

std::string EquipActivityBoard::WindowId() const
{
    auto w = window.Get();
    return w ? w->id : std::string();
}

std::vector<std::shared_ptr<ZRClient::EquipActivityVO>> EquipActivityBoard::Groups()
{
    const auto classes = EquipProxy::getActivityEquipList();
    std::vector<std::shared_ptr<ZRClient::EquipActivityVO>> groups;
    // Collects the rows of group 1, then 2, and so on, and stops at the first empty number. Orders
    // 1, 1, 2, 4 give two groups: number 3 is empty, so 4 is not reached. The numbering in the
    // table must therefore start at 1 and have no gaps.
    for (int32_t g = 1;; ++g) {
        auto group = std::make_shared<ZRClient::EquipActivityVO>();
        for (const auto& row : classes)
            if (row && row->EQUIP_GROUP_ORDER == g) {
                group->equips.push_back(row);
                // One open class is enough to open the whole group.
                group->isOpen = group->isOpen || row->IS_OPEN == 1;
            }
        if (group->equips.empty())
            break;
        groups.push_back(group);
    }
    return groups;
}

void EquipActivityBoard::initData()
{
    initUI();
    setSilver();
    // The worker has to be known before the reload below, because ItemForRowAtIndexPath passes it
    // to every row.
    setWorker();
    datas.clear();
    for (auto& group : Groups())
        datas.push_back(group);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

void EquipActivityBoard::setSilver()
{
    auto player = PlayerProxy::Instance();
    SetText(lblSilver, player ? player->GetSilver() : std::string("0"));
}

void EquipActivityBoard::setWorker()
{
    auto city = CityProxy::Instance();
    worker = city ? city->getEquipCraftWorker() : nullptr;
    auto bar = workerBar.Get();
    // An idle or absent worker only hides the bar here; a timer still running cancels itself on
    // its next tick.
    if (!worker || !worker->isBusy()) {
        if (bar)
            bar->SetActive(false);
        return;
    }
    if (bar)
        bar->SetActive(true);
    // This can run again while a job is in progress, and the check prevents a second timer. The
    // first tick has no delay, so the bar's texts are filled without waiting a second.
    if (!IsInvoking(TIMER))
        InvokeRepeating(TIMER, 0, 1);
    // Rows decide on their forge effect when they are filled, so a new job needs a reload to show.
    if (auto list = listView.Get())
        list->ReloadData();
}

void EquipActivityBoard::UpdateTimeLeft()
{
    if (!worker || !worker->equipWorker || worker->Lefttime() <= 0) {
        CancelInvoke(TIMER);
        if (auto bar = workerBar.Get())
            bar->SetActive(false);
        return;
    }
    SetText(lblWorkerDesc, EquipProxy::getEquipName(worker->equipWorker->equip_type));
    SetText(lblWorkerTime, Formatter::FormatTime(worker->Lefttime(), false));
    if (auto progress = workerProgress.Get())
        progress->SetValue(worker->percent());
}

std::shared_ptr<IListItem> EquipActivityBoard::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<EquipActivityItem>(item);
    // The cast relies on datas holding only the groups that initData put there. An index outside
    // the list leaves the row unfilled.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->initData(std::static_pointer_cast<ZRClient::EquipActivityVO>(datas[static_cast<size_t>(index)]), worker, index);
    return item;
}

void EquipActivityBoard::clickEquipItem(std::shared_ptr<ZRClient::EquipActivityVO> record)
{
    if (!record)
        return;
    // A closed group stops at a notice; only an open one hands its equipment rows to the type
    // list.
    if (!record->isOpen) {
        if (auto toasts = ToasterProxy::Instance())
            toasts->ShowToaster(ZR::Translate("common.comingsoon"), "common_tanhao", 0);
        return;
    }
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_TYPE_LIST_CONTENT),
            EquipTypeListData(EquipTypeConstants::WEAPONS, EquipMainTypeConstants::ACTIVITY, 0, record->equips));
}

void EquipActivityBoard::OnClickDetails() { EquipTypeBoard::ShowJobClass(worker, *this); }

void EquipActivityBoard::OnClickStorage()
{
    // The board's own window is hidden before the material window is opened.
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(WindowId());
    EquipProxy::switchToMaterialWindow();
}

void EquipActivityBoard::OnClickHelp() { EquipHelpPanel::Open(helpContent, btnHelp); }

std::shared_ptr<EquipActivityBoard> EquipActivityBoardMediator::ActiveView() const
{
    auto view = m_view.lock();
    // An inactive view counts as none, so callers must expect null.
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

ZR::MVC::NotificationInterests EquipActivityBoardMediator::ListNotificationInterests()
{
    // The view is passed as a lookup, so it is resolved when asked for and not when the interests
    // are listed.
    return EquipBoardInterests<EquipActivityBoard>([this] { return ActiveView(); }, isDoingWork);
}

void EquipActivityBoardMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.event.equipment"));
    // Uses the stored view directly and not ActiveView, so it is filled even if it is not active
    // yet.
    auto view = m_view.lock();
    if (!view)
        return;
    view->clearData();
    view->initData();
}
