/*
 * Fills the list of equipment sets and keeps the crafting job's countdown running in the panel and
 * in the rows. The mediator's OnCreate clears the old entries and calls initData, which looks up
 * the worker before it reloads the list, because rows are handed that worker as the list asks for
 * them. A click on a row travels up the scene tree as a message to clickEquipItem or
 * clickEquipButton, which open further content in the same window. Timers and messages name their
 * methods by string, so a handler needs an entry in its class's Methods table.
 */
#include "game/equip/EquipSetListView.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipBoardInterests.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/equip/EquipTypeBoard.h"
#include "game/equip/EquipTypeConstants.h"
#include "game/equip/EquipTypeListData.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <exception>

namespace {

// The initializer runs for its side effect, pairing view and mediator during static
// initialization; Awake merely names the constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<EquipSetListView, EquipSetListViewMediator>();

// The same constant is the key in Methods and the name used to start, test and stop the timer, so
// the three cannot drift apart.
constexpr const char* ROW_TIMER = "UpdateJobTime";
constexpr const char* PANEL_TIMER = "UpdateWorkerTime";

// A label that is unset or already gone is skipped, so callers need no check of their own.
void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

void ComingSoon()
{
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate("common.comingsoon"), "common_tanhao", 0);
}

}

const engine::MethodTable& EquipSetListItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipSetListItem>(ViewListItem::Methods(),
        { { ROW_TIMER, &EquipSetListItem::UpdateJobTime }, { "OnClickItem", &EquipSetListItem::OnClickItem },
            { "OnClickButton", &EquipSetListItem::OnClickButton } });
    return table;
}

// Only the references listed here are remapped, so a new widget field needs its own line. equipVO
// and worker are data, not scene references, and stay out.
void EquipSetListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    map.Remap(icon);
    map.Remap(lblName);
    map.Remap(level_desc);
    map.Remap(lblBuffs);
    for (auto& bar : buffBGs)
        map.Remap(bar);
    map.Remap(jobGroup);
    map.Remap(lblJobTime);
    map.Remap(normal);
    map.Remap(button);
}

// Runs again whenever the list fills this row, so it has to undo what an earlier set left behind,
// the job group and its timer included. A null set returns early and leaves the row's visible
// content as it was.
void EquipSetListItem::initData(const std::shared_ptr<ZRClient::EquipSetVO>& set, const ZRClient::WorkerPtr& job)
{
    equipVO = set;
    worker = job;
    if (!set)
        return;
    if (auto* o = Object())
        o->SetName(std::to_string(set->EquipSet));
    if (auto background = bg.Get())
        background->SetColor(engine::Color::White());
    // The front row of the family supplies the icon, while the bonus text below comes from the
    // back row, the last quality in table order.
    const auto first = set->gdsList.empty() ? nullptr : set->gdsList.front();
    if (auto equip = EquipProxy::Instance(); equip && first) {
        // The callback holds a weak copy of the reference instead of the row, so a picture that
        // arrives after the widget is gone is dropped.
        const engine::Weak<engine::UITexture> picture = icon;
        equip->loadEquipIconTexture2D(
            first->SET_ICON_NAME,
            [picture](std::shared_ptr<engine::Texture> texture) {
                if (auto p = picture.Get())
                    p->SetMainTexture(std::move(texture));
            },
            this);
    }
    SetText(lblName, set->SetName());
    SetText(level_desc, ZR::Translate("common.lv") + std::to_string(set->EquipLV()) + "\n" + set->SetDesc());
    if (auto label = lblBuffs.Get()) {
        label->SetText(set->gdsList.empty() ? std::string() : ZRClient::EquipSetVO::getEquipBuffsString(set->gdsList.back().get()));
        // The height is read after the new text is set. A height of 66 with font size 22 gives 3
        // lines, so bars 0 to 2 show and the others hide; a font size of 0 counts as no lines and
        // avoids the division.
        const int size = label->FontSize();
        const size_t lines = size > 0 ? static_cast<size_t>(std::max(label->Height() / size, 0)) : 0;
        for (size_t i = 0; i < buffBGs.size(); ++i)
            SetActive(buffBGs[i], i < lines);
    }
    craftStatus = EquipProxy::getSetCraftStatus(worker, *set);
    const bool crafting = craftStatus == EquipProxy::CRAFT_SATUS_CRAFTING;
    SetActive(jobGroup, crafting);
    if (crafting) {
        // A reload can reach a row whose timer already runs; the check keeps that timer instead of
        // starting it over.
        if (!IsInvoking(ROW_TIMER))
            InvokeRepeating(ROW_TIMER, 0, 1);
    } else {
        CancelInvoke(ROW_TIMER);
    }
}

void EquipSetListItem::UpdateJobTime()
{
    // The timer ends itself here when the job runs out, without waiting for a reload of the list.
    if (!worker || worker->Lefttime() <= 0) {
        CancelInvoke(ROW_TIMER);
        SetActive(jobGroup, false);
        return;
    }
    SetText(lblJobTime, Formatter::FormatTime(worker->Lefttime(), false));
}

void EquipSetListItem::OnClickItem()
{
    // The any holds a shared_ptr to EquipSetVO, the parameter type of the view's handler; the two
    // types have to stay the same.
    if (auto* o = Object(); o && equipVO)
        o->SendMessageUpwards("clickEquipItem", std::any(equipVO));
}

void EquipSetListItem::OnClickButton()
{
    if (auto* o = Object(); o && equipVO)
        o->SendMessageUpwards("clickEquipButton", std::any(equipVO));
}

void EquipSetListItem::OnDestroy()
{
    CancelInvoke(ROW_TIMER);
    ViewListItem::OnDestroy();
}

const engine::MethodTable& EquipSetListView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipSetListView>(BaseListView::Methods(),
        { { PANEL_TIMER, &EquipSetListView::UpdateWorkerTime }, { "clickEquipItem", &EquipSetListView::clickEquipItem },
            { "clickEquipButton", &EquipSetListView::clickEquipButton }, { "OnClickDetails", &EquipSetListView::OnClickDetails },
            { "OnClickStorage", &EquipSetListView::OnClickStorage }, { "OnClickHelp", &EquipSetListView::OnClickHelp } });
    return table;
}

void EquipSetListView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    SetText(lblDetails, ZR::Translate("equip.set.detail"));
    SetText(lblStorage, ZR::Translate("storagebox.tab.material"));
    if (Object())
        EquipHelpPanel::Make(*Object(), helpContent, btnHelp, "common.setequipment", "equip.set.list_help.content");
}

std::string EquipSetListView::WindowId() const
{
    auto w = window.Get();
    return w ? w->id : std::string();
}

// Compares each row only with the run before it: set numbers 1, 1, 2, 2 give two entries, but 1,
// 2, 1 would give three. Rows of set 0 at the top of the table are passed over, since previous
// starts at 0.
std::vector<std::shared_ptr<ZRClient::EquipSetVO>> EquipSetListView::Sets()
{
    std::vector<std::shared_ptr<ZRClient::EquipSetVO>> sets;
    auto gds = GDSManager::Instance();
    if (!gds)
        return sets;
    try {
        int32_t previous = 0;
        for (const auto& row : gds->equipSetGDS()) {
            if (!row || row->EQUIP_SET == previous)
                continue;
            previous = row->EQUIP_SET;
            sets.push_back(std::make_shared<ZRClient::EquipSetVO>(row->EQUIP_SET));
        }
    } catch (const std::exception& e) {
        // Sets gathered before the exception are kept, so the list may be shorter but still opens.
        ZRLog::PrintfError(std::string("EquipSetListView: the set table: ") + e.what());
    }
    // Equal orders keep their table order. A set whose class is not found has order -1 and so
    // comes before those with an order of 0 or more.
    std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a->EquipOrder() < b->EquipOrder(); });
    return sets;
}

// setWorker has to come before the final reload, as ItemForRowAtIndexPath passes the worker on to
// the rows.
void EquipSetListView::initData()
{
    initUI();
    setSilver();
    setWorker();
    datas.clear();
    for (auto& set : Sets())
        datas.push_back(set);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

void EquipSetListView::setSilver()
{
    auto player = PlayerProxy::Instance();
    SetText(lblSilver, player ? player->GetSilver() : std::string("0"));
}

void EquipSetListView::MoveList(float y)
{
    auto list = listView.Get();
    if (!list || !list->Object())
        return;
    const auto at = list->Object()->LocalPosition();
    list->Object()->SetLocalPosition({ at.x, y, at.z });
}

// Called with no busy worker, it hides the panel and puts the list at LIST_Y. With one, it reloads
// the list so that visible rows take up the new worker and show their job time.
void EquipSetListView::setWorker()
{
    auto city = CityProxy::Instance();
    worker = city ? city->getEquipCraftWorker() : nullptr;
    if (!worker || !worker->isBusy()) {
        SetActive(craftingPanel, false);
        MoveList(LIST_Y);
        return;
    }
    SetActive(craftingPanel, true);
    if (!IsInvoking(PANEL_TIMER))
        InvokeRepeating(PANEL_TIMER, 0, 1);
    if (auto list = listView.Get())
        list->ReloadData();
    MoveList(LIST_Y_WITH_PANEL);
}

// Needs equipWorker for the item's name as well as time left; when either is missing it stops the
// timer and restores the layout without a panel.
void EquipSetListView::UpdateWorkerTime()
{
    if (!worker || !worker->equipWorker || worker->Lefttime() <= 0) {
        CancelInvoke(PANEL_TIMER);
        SetActive(craftingPanel, false);
        MoveList(LIST_Y);
        return;
    }
    SetText(lblWorkerName, EquipProxy::getEquipName(worker->equipWorker->equip_type));
    SetText(lblWorkerTime, Formatter::FormatTime(worker->Lefttime(), false));
    if (auto progress = workerProgress.Get())
        progress->SetValue(worker->percent());
}

std::shared_ptr<IListItem> EquipSetListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<EquipSetListItem>(item);
    // The static cast relies on initData, which puts nothing but EquipSetVO into datas. An index
    // outside datas leaves the row unfilled.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->initData(std::static_pointer_cast<ZRClient::EquipSetVO>(datas[static_cast<size_t>(index)]), worker);
    return item;
}

// Opens the type list with the classes of the set's pieces. A piece or class that cannot be looked
// up is left out, so rows may be shorter than the set's piece list.
void EquipSetListView::clickEquipItem(std::shared_ptr<ZRClient::EquipSetVO> set)
{
    if (!set)
        return;
    if (!set->IsOpen()) {
        ComingSoon();
        return;
    }
    EquipProxy::ClassRows rows;
    const auto first = set->gdsList.empty() ? nullptr : set->gdsList.front();
    for (const int32_t id : ZRClient::EquipSetVO::getIncludeEquip(first.get())) {
        const auto piece = EquipRows::Equip(id);
        if (auto row = piece ? EquipRows::Class(piece->EQUIP_CLASS) : nullptr)
            rows.push_back(row);
    }
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_TYPE_LIST_CONTENT),
            EquipTypeListData(EquipTypeConstants::WEAPONS, EquipMainTypeConstants::SUIT, set->EquipSet, rows));
}

void EquipSetListView::clickEquipButton(std::shared_ptr<ZRClient::EquipSetVO> set)
{
    if (!set)
        return;
    if (!set->IsOpen()) {
        ComingSoon();
        return;
    }
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_SET_DETAIL_CONTENT), set);
}

// Shares the board's lookup but passes this view, so the crafting content opens in this view's
// window.
void EquipSetListView::OnClickDetails() { EquipTypeBoard::ShowJobClass(worker, *this); }

void EquipSetListView::OnClickStorage()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(WindowId());
    EquipProxy::switchToMaterialWindow();
}

void EquipSetListView::OnClickHelp() { EquipHelpPanel::Open(helpContent, btnHelp); }

// Null unless the view is alive, attached to an object and active in the hierarchy, so a hidden
// list counts as no view.
std::shared_ptr<EquipSetListView> EquipSetListViewMediator::ActiveView() const
{
    auto view = m_view.lock();
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

ZR::MVC::NotificationInterests EquipSetListViewMediator::ListNotificationInterests()
{
    // The lambda captures a raw this, so the interests may not be used after the mediator is
    // destroyed. It looks the view up at call time, not now.
    return EquipBoardInterests<EquipSetListView>([this] { return ActiveView(); }, isDoingWork);
}

void EquipSetListViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.setequipment"));
    auto view = m_view.lock();
    if (!view)
        return;
    // Entries of an earlier opening go first, because setWorker may reload the list before
    // initData has filled it again.
    view->clearData();
    view->initData();
}
