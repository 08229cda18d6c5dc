/*
 * Builds the list of craftable classes for one kind, event group or set, and keeps it in step with
 * the crafting job. The mediator's OnCreate unpacks the EquipTypeListData, sets the title and
 * calls initData, which turns class rows into top-quality pieces in datas and scrolls to those
 * that suit the player's level. The list view then asks ItemForRowAtIndexPath for rows, which are
 * drawn by EquipTypeItem and send their clicks back as clickEquipButton. Job and resource
 * notifications come through the mediator and are dropped while the view is inactive.
 */
#include "game/equip/EquipTypeListView.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipSetVO.h"
#include "game/equip/EquipTypeBoard.h"
#include "game/equip/EquipTypeConstants.h"
#include "game/equip/EquipTypeItem.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <algorithm>
#include <exception>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<EquipTypeListView, EquipTypeListViewMediator>();

template <typename W>
void SetWidgetActive(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get(); w && w->Object())
        w->Object()->SetActive(on);
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

bool IsGroupView(int32_t type) { return type == EquipMainTypeConstants::ACTIVITY || type == EquipMainTypeConstants::SUIT; }

// The first quality-6 equipment id of each class; 0 without one.
int32_t TopPiece(int32_t equipClass)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return 0;
    try {
        // The table is scanned from the start for each class, and the first match in table order
        // wins.
        for (const auto& row : gds->equipmentBuffGDS())
            if (row && row->EQUIP_CLASS == equipClass && row->EQUIP_QUALITY == 6)
                return row->EQUIP_ID;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipTypeListView: the equipment table: ") + e.what());
    }
    return 0;
}

}

const engine::MethodTable& EquipTypeListView::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipTypeListView>(BaseListView::Methods(),
        { { "clickEquipButton", &EquipTypeListView::clickEquipButton }, { "clickSetDetail", &EquipTypeListView::clickSetDetail },
            { "OnClickStorage", &EquipTypeListView::OnClickStorage }, { "OnClickBuy", &EquipTypeListView::OnClickBuy },
            { "OnClickHelp", &EquipTypeListView::OnClickHelp } });
    return table;
}

void EquipTypeListView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    SetText(lblStorage, ZR::Translate("storagebox.tab.material"));
}

std::string EquipTypeListView::Title(const EquipTypeListData& data)
{
    if (IsGroupView(data.viewType)) {
        if (data.equips.empty() || !data.equips.front()) {
            ZRLog::PrintfWarning("EquipTypeListView: a group or set opened without class rows has no title");
            return {};
        }
        return EquipProxy::getSpecialEquipName(data.equips.front()->EQUIP_GROUP);
    }
    return ZR::Translate("common." + std::string(EquipTypeConstants::NameOf(data.equipType)));
}

void EquipTypeListView::setSilver()
{
    auto player = PlayerProxy::Instance();
    SetText(lblSilver, player ? player->GetSilver() : std::string("0"));
}

void EquipTypeListView::initData(int32_t kind, int32_t viewType, int64_t id, const std::vector<std::shared_ptr<EquipClassGDS>>& equips)
{
    initUI();
    setSilver();
    // The rows are drawn with type, so the fields are set before MoveToFitLevel reloads the list.
    equipType = kind;
    type = viewType;
    playerEquipmentID = id;
    m_equips = equips;
    SetWidgetActive(btnStorage, true);
    if (auto silver = silverGroup.Get())
        silver->SetActive(true);
    SetWidgetActive(btnHelp, type == EquipMainTypeConstants::SUIT);
    SetWidgetActive(btnBuy, type == EquipMainTypeConstants::ACTIVITY);
    if (type == EquipMainTypeConstants::ACTIVITY)
        SetText(lblBuy, ZR::Translate("common.buy"));

    // A normal list is looked up by slot; the other views show the rows they were given. The local
    // rows are a copy, so sorting them leaves the order of m_equips alone.
    EquipProxy::ClassRows rows = type == EquipMainTypeConstants::NORMAL ? EquipProxy::getNormalEquipList(equipType) : equips;
    EquipProxy::sorlEquipmentList(&rows);
    datas.clear();
    for (const auto& row : rows) {
        if (!row || (IsGroupView(type) && row->IS_OPEN == 0))
            continue;
        const int32_t top = TopPiece(row->EQUIP_CLASS);
        // A class without a quality-6 piece gets no row, so list indexes count datas and not the
        // class rows.
        if (top == 0)
            continue;
        if (auto piece = EquipProxy::getNewEquipVO(top))
            datas.push_back(piece);
    }
    MoveToFitLevel();
    ShowEmptyNotice(datas.empty());
}

std::shared_ptr<ZRClient::EquipVO> EquipTypeListView::Row(size_t index) const
{
    return index < datas.size() ? std::static_pointer_cast<ZRClient::EquipVO>(datas[index]) : nullptr;
}

// The levels are expected in ascending order. The scan looks for the first level above the
// player's and then steps back to the first row of the level before it: with 1, 5, 10, 10, 15, 20,
// 25 and a player at 12 it stops at 15, index 4, and returns 2, the first of the two 10s.
int32_t EquipTypeListView::FitTarget(const std::vector<int32_t>& levels, int32_t playerLevel)
{
    const int32_t count = static_cast<int32_t>(levels.size());
    // In a list of three or more the last two rows are not tested, so with 7 rows the scan ends at
    // index 4. An empty list gives -1 and skips the loop.
    const int32_t last = count >= 3 ? count - 3 : count - 1;
    for (int32_t i = 0; i <= last; ++i) {
        if (levels[static_cast<size_t>(i)] <= playerLevel)
            continue;
        if (i == 0)
            return 0;
        const int32_t L = levels[static_cast<size_t>(i - 1)];
        int32_t first = i - 1;
        while (first > 0 && levels[static_cast<size_t>(first - 1)] == L)
            --first;
        return first;
    }
    // No tested level was too high, so the list opens near its end: 7 rows give 3, and 3 rows give
    // 0.
    return count >= 3 ? std::max(count - 4, 0) : 0;
}

void EquipTypeListView::MoveToFitLevel()
{
    auto player = PlayerProxy::Instance();
    const int32_t level = player ? player->Level() : 0;
    // A player below the limit gets the list without scrolling; a missing player counts as level 0
    // and takes this path too.
    if (level < FIT_FROM_LEVEL) {
        Reload();
        return;
    }
    if (datas.empty())
        return;
    std::vector<int32_t> levels;
    for (size_t i = 0; i < datas.size(); ++i) {
        auto piece = Row(i);
        levels.push_back(piece && piece->equipmentGDS ? piece->equipmentGDS->EQUIP_LV : 0);
    }
    setListPosition(FitTarget(levels, level), static_cast<int32_t>(levels.size()));
}

void EquipTypeListView::setListPosition(int32_t target, int32_t count)
{
    auto list = listView.Get();
    auto panel = list ? list->panel.Get() : nullptr;
    float w = 0;
    if (auto row = listItem.Get(); row && row->Object())
        if (auto box = row->Object()->GetComponent<engine::BoxCollider>())
            w = box->Size().x;
    if (panel && panel->Object()) {
        const float visible = panel->BaseClipRegion().z;
        float x = w * static_cast<float>(target);
        // The view must not run past the last row. With 7 rows 100 wide and 350 visible, target 5
        // gives 500, and 850 is over 700, so x becomes 700 - 350 - 8 = 342; target 2 stays at 200.
        if (x + visible > w * static_cast<float>(count))
            x = w * static_cast<float>(count) - visible - END_MARGIN;
        // The clip area moves by x and the panel by -x, so the visible window stays in place on
        // the screen while the rows shift; changing one without the other would move the window
        // itself.
        panel->SetClipOffset({ x, panel->ClipOffset().y });
        const auto at = panel->Object()->LocalPosition();
        panel->Object()->SetLocalPosition({ -x, at.y, at.z });
    }
    Reload();
}

void EquipTypeListView::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> EquipTypeListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<EquipTypeItem>(item);
    if (row && index >= 0) {
        row->initData(Row(static_cast<size_t>(index)), type);
        // This runs for the other rows too, because a reused row would otherwise keep the tutorial
        // id of the first.
        row->SetFirst(index == 0);
    }
    return item;
}

void EquipTypeListView::clickEquipButton(std::shared_ptr<EquipTypeItem> row)
{
    if (!row || !row->equipVO || type == EquipMainTypeConstants::PLAYER)
        return;
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_CRAFTING_CONTENT), row->equipVO);
}

void EquipTypeListView::clickSetDetail()
{
    // The set number is the low 32 bits of the 64-bit id: 0x100000005 gives 5.
    const auto set = static_cast<int32_t>(static_cast<uint32_t>(playerEquipmentID & 0xFFFFFFFF));
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::EQUIP_SET_DETAIL_CONTENT), std::make_shared<ZRClient::EquipSetVO>(set));
}

void EquipTypeListView::OnClickStorage()
{
    if (auto frames = ZRFrameManager::Instance())
        if (auto w = window.Get())
            frames->Hide(w->id);
    EquipProxy::switchToMaterialWindow();
}

void EquipTypeListView::OnClickBuy()
{
    auto first = Row(0);
    if (!first || !first->equipmentGDS) {
        ZRLog::PrintfWarning("EquipTypeListView: buy with no listed class");
        return;
    }
    const int32_t monster = EquipProxy::getActivityMonsterID(*first->equipmentGDS);
    // A number below 1 is taken as no match for the class's group, and no purchase view is opened.
    if (monster < 1) {
        ZRLog::PrintfError("EquipClassGDS: " + std::to_string(first->equipmentGDS->EQUIP_CLASS) + " EQUIP_GROUP error!");
        return;
    }
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::FUNCTION, monster);
}

void EquipTypeListView::OnClickHelp()
{
    SetWidgetActive(btnHelp, false);
    if (auto help = helpContent.Get())
        help->Show();
}

std::shared_ptr<EquipTypeListView> EquipTypeListViewMediator::ActiveView() const
{
    auto view = m_view.lock();
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

ZR::MVC::NotificationInterests EquipTypeListViewMediator::ListNotificationInterests()
{
    // Finish, cancel and reached end time share this handler, which reacts just in the normal view
    // and to equipment workers. A cancel reloads the list in place, while the other two close the
    // dialog.
    auto work = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<WorkerNotication>(n);
        auto view = ActiveView();
        if (!view || view->type != EquipMainTypeConstants::NORMAL || !note || !note->worker || note->worker->type != WorkerType::EQUIPMENT)
            return;
        if (n->Name() == WorkerNotication::WORKER_CANCEL) {
            // The job is set idle before the reload, because the reloaded rows work out their
            // craft status from the worker again.
            note->worker->setStatus(WorkerStatus::IDLE);
            view->Reload();
            return;
        }
        auto w = view->window.Get();
        EquipTypeBoardMediator::CloseToBlacksmith(w ? w->id : std::string());
    };
    return { { DefaultNotication::RESOURCE_CHANGE,
                 [this](const ZR::MVC::NotificationPtr&) {
                     if (auto view = ActiveView())
                         view->setSilver();
                 } },
        { DefaultNotication::WORKER_DOING,
            [this](const ZR::MVC::NotificationPtr&) {
                auto view = ActiveView();
                // Once a busy job has been shown, isDoingWork makes later notices return here, so
                // the list is not rebuilt for them; the row's own timer does the counting. Until a
                // busy job is found the flag stays false and the next notice tries again.
                if (!view || isDoingWork || view->type != EquipMainTypeConstants::NORMAL)
                    return;
                auto city = CityProxy::Instance();
                auto job = city ? city->getEquipCraftWorker() : nullptr;
                if (job && job->equipWorker && job->isBusy()) {
                    view->Reload();
                    isDoingWork = true;
                }
            } },
        { WorkerNotication::WORKER_FINISH, work }, { WorkerNotication::WORKER_CANCEL, work }, { WorkerNotication::WORKER_REACH_ENDTIME, work } };
}

void EquipTypeListViewMediator::OnCreate(const std::any& data)
{
    // Data of another type gives a null pointer here rather than an exception, and the defaults
    // then open a normal list with slot 0.
    const auto* args = std::any_cast<EquipTypeListData>(&data);
    const EquipTypeListData none;
    const auto& d = args ? *args : none;
    SetTitle(EquipTypeListView::Title(d));
    auto view = m_view.lock();
    if (!view)
        return;
    view->clearData();
    view->initData(d.equipType, d.viewType, d.playerEquipmentID, d.equips);
}

// Coming back restores just the title; the list is not built again.
void EquipTypeListViewMediator::OnBack(const std::any& data)
{
    const auto* args = std::any_cast<EquipTypeListData>(&data);
    SetTitle(EquipTypeListView::Title(args ? *args : EquipTypeListData {}));
}
