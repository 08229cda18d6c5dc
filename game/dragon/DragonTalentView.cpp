/*
 * Fills a grid with dragon talents and turns presses on its cells into proxy calls or dialogs.
 * UpdateData is the centre: it gathers the talents, reuses or creates cells, lays them out and
 * switches between grid and empty notice. The mediator runs it when the page is created and again
 * on each dragon status notification. Presses travel the other way, from the view's two methods
 * through its handlers to the mediator. Those handlers are set in OnRegister and emptied in
 * OnRemove, and outside that span a press does nothing.
 */
#include "game/dragon/DragonTalentView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonTalentItems.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <map>
#include <string>

namespace {

// The registration is a side effect of initialising this constant. Awake mentions it so that it
// counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonTalentView, DragonTalentViewMediator>();

void HideBuffDialog()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::PLAYER_BUFF_DIALOG));
}

}

const engine::MethodTable& DragonTalentView::Methods() const
{
    // Built once, on the first call, and it extends the methods of ZRContent. The names are plain
    // text, so a renamed method needs its string here kept in step with whatever binds to it.
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentView>(ZRContent::Methods(),
        { { "UseDragonTalent", &DragonTalentView::UseDragonTalent }, { "GotoDragonTalent", &DragonTalentView::GotoDragonTalent } });
    return table;
}

// Lists all the scene references this class holds, after those of the base. A new engine::Weak
// field has to be added here too, or the map does not see it. The talents and handlers are not
// scene references and stay out.
void DragonTalentView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(helperDesc);
    map.Remap(grid);
    map.Remap(unlockGroup);
    map.Remap(lblUnlockDesc);
    map.Remap(shadow);
    map.Remap(talentItemPrefab);
    for (auto& item : itemList)
        map.Remap(item);
}

// Serves as the starting x for both edges of the shadow. Without a grid object or children it
// gives 0.
float DragonTalentView::FirstChildX() const
{
    const auto g = grid.Get();
    const auto* o = g ? g->Object() : nullptr;
    if (!o || o->Children().empty())
        return 0;
    return o->Children().front()->LocalPosition().x;
}

float DragonTalentView::ShadowWidth() const
{
    const auto g = grid.Get();
    if (!g || g->MaxPerLine <= 0)
        return 0;
    const auto count = static_cast<int64_t>(talentList.size());
    // Rounds up, so a part-filled line still counts: 7 talents with 3 a line give (7 + 3 - 1) / 3
    // = 3 columns. The test above keeps the divisor from being zero.
    const int64_t columns = (count + g->MaxPerLine - 1) / g->MaxPerLine;
    return g->CellWidth * static_cast<float>(columns);
}

void DragonTalentView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    ViewEvents::SetText(helperDesc, ZR::Translate("dialog.dragontalent.desc"));
    ViewEvents::SetText(lblUnlockDesc, "");
    if (auto edge = shadow.Get()) {
        // The shadow keeps these callbacks, so they hold the view weakly and do not prolong its
        // life; once it is gone they answer 0.
        const std::weak_ptr<DragonTalentView> weak = std::static_pointer_cast<DragonTalentView>(shared_from_this());
        const auto firstX = [weak] {
            auto view = weak.lock();
            return view ? view->FirstChildX() : 0.f;
        };
        edge->GetLeftItemX = firstX;
        // The right edge also starts from the first cell, because it is paired with the width of
        // all columns and not of a single cell.
        edge->GetRightItemX = firstX;
        edge->GetRightItemWidth = [weak] {
            auto view = weak.lock();
            return view ? view->ShadowWidth() : 0.f;
        };
    }
    // Covers the cells that are already in the list; those made later get their button texts in
    // UpdateData.
    for (const auto& cell : itemList)
        if (auto item = cell.Get()) {
            ViewEvents::SetText(item->lblUse, ZR::Translate("common.use"));
            ViewEvents::SetText(item->lblGoto, ZR::Translate("common.goto"));
            if (auto bar = item->progress.Get())
                if (auto* o = bar->Object())
                    o->SetActive(false);
        }
}

void DragonTalentView::UpdateData()
{
    // The list is rebuilt from nothing on each run, so calling this again adds no duplicates. Its
    // order is that of the dragons, then of each dragon's talents.
    talentList.clear();
    if (auto proxy = DragonProxy::Instance())
        for (const auto& dragon : proxy->dragonList)
            if (dragon)
                for (const auto& talent : dragon->TalentList())
                    talentList.push_back(talent);
    const auto g = grid.Get();
    for (size_t i = 0; i < talentList.size(); ++i) {
        // Cells are matched to talents by index. With 3 live cells and 5 talents, cells 0 to 2 are
        // reused and 3 and 4 are created. A slot whose cell is gone counts as missing.
        std::shared_ptr<DragonTalentViewItem> cell = i < itemList.size() ? itemList[i].Get() : nullptr;
        if (!cell) {
            const auto prefab = talentItemPrefab.Get();
            auto* under = g && g->Object() ? g->Object() : Object();
            // What is lacking here would be lacking for the next talent as well, so the loop
            // stops; the layout and the state switch below still run.
            if (!prefab || !prefab->Object() || !under)
                break;
            auto object = engine::SceneObject::Instantiate(*prefab->Object(), under->shared_from_this());
            ExtraMethods::Reset(object.get());
            object->SetActive(true);
            cell = object->GetComponent<DragonTalentViewItem>();
            if (!cell)
                break;
            ViewEvents::SetText(cell->lblUse, ZR::Translate("common.use"));
            ViewEvents::SetText(cell->lblGoto, ZR::Translate("common.goto"));
            // A dead slot is refilled in place. Otherwise the earlier passes have filled all lower
            // slots, so appending lands exactly at index i.
            if (i < itemList.size())
                itemList[i] = cell;
            else
                itemList.push_back(cell);
        }
        cell->SetData(talentList[i]);
    }
    // The shadow's callbacks read the first cell's position and the number of talents, so the
    // cells are laid out first and the shadow is refreshed last.
    if (g)
        g->Reposition();
    UpdateUI();
    if (auto edge = shadow.Get())
        edge->UpdateShadow();
}

void DragonTalentView::UpdateUI()
{
    if (talentList.empty())
        ShowEmpty();
    else
        ShowContent();
}

void DragonTalentView::ShowEmpty()
{
    if (auto g = grid.Get())
        if (auto* o = g->Object())
            o->SetActive(false);
    if (auto group = unlockGroup.Get())
        group->SetActive(true);
}

void DragonTalentView::ShowContent()
{
    if (auto g = grid.Get())
        if (auto* o = g->Object())
            o->SetActive(true);
    if (auto group = unlockGroup.Get())
        group->SetActive(false);
}

void DragonTalentView::UseDragonTalent(const std::shared_ptr<DragonTalentVO>& talent)
{
    // Calling an empty std::function throws, and the handler is empty until the mediator registers
    // and again after it is removed.
    if (OnUseTalentHandler)
        OnUseTalentHandler(talent);
}

void DragonTalentView::GotoDragonTalent(const std::shared_ptr<DragonTalentVO>& talent)
{
    if (OnGotoTalentHandler)
        OnGotoTalentHandler(talent);
}

void DragonTalentViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // These lambdas capture the mediator by plain pointer. OnRemove has to empty them, or a
        // later press would call into a mediator that may no longer exist.
        view->OnUseTalentHandler = [this](const auto& talent) { UseTalentHandler(talent); };
        view->OnGotoTalentHandler = [this](const auto& talent) { GotoTalentHander(talent); };
    }
}

void DragonTalentViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->OnUseTalentHandler = {};
        view->OnGotoTalentHandler = {};
    }
    ZRContentMediator::OnRemove();
}

void DragonTalentViewMediator::OnCreate(const std::any&)
{
    if (auto view = m_view.lock())
        view->UpdateData();
}

ZR::MVC::NotificationInterests DragonTalentViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // Added to the base's notifications, not put in their place. The view is locked at delivery,
    // so a message that comes after it is gone is ignored.
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = m_view.lock())
            view->UpdateData();
    });
    return interests;
}

void DragonTalentViewMediator::UseTalentHandler(const std::shared_ptr<DragonTalentVO>& talent)
{
    if (!talent || !talent->dragon)
        return;
    if (auto proxy = DragonProxy::Instance())
        proxy->UseDragonTalent(talent->talent_id(), talent->dragon->id(), 0, talent->dragon->dragon_type);
}

void DragonTalentViewMediator::GotoTalentHander(const std::shared_ptr<DragonTalentVO>& talent)
{
    const auto proxy = DragonProxy::Instance();
    if (!talent || !talent->dragon || !proxy)
        return;
    // The record the proxy holds, not the talent's read-only view of it.
    const auto dragon = proxy->getDragonVOByType(talent->dragon->dragon_type);
    if (!dragon)
        return;
    // Three outcomes: an unhatched dragon gives a toast, an egg goes by its birth time, and any
    // other status opens the properties dialog on its talent tab. The toast and the opening of an
    // egg leave the buff dialog up.
    switch (dragon->status) {
    case DragonStatus::NONE:
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.dragon.unhatched", { { "dragon_name", dragon->name().Markup() } }), "common_tanhao", 0);
        return;
    case DragonStatus::EGG:
    case DragonStatus::PREPARE:
        if (dragon->bornTime() > 0) {
            HideBuffDialog();
            DragonProxy::OpenDragonDialog(dragon);
        } else {
            const int32_t type = dragon->dragon_type;
            // The callback takes the type by value and not the dragon record. It asks for the
            // proxy again, as that may be gone by then, and reads the gift as it stands at that
            // moment.
            proxy->OpenDragonEgg(type, [type] {
                const auto dragons = DragonProxy::Instance();
                if (!dragons)
                    return;
                dragons->SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, dragons->getDragonGiftVOByType(type)));
            });
        }
        return;
    default: {
        // The values travel as std::any, so a reader has to ask for the exact stored types: a
        // shared pointer to a non-const DragonVO, and int32_t for the tab, which is why the enum
        // is cast.
        const std::map<std::string, std::any> data { { "dragon", dragon }, { "type", static_cast<int32_t>(DRAGON_PROP::TALENT) } };
        ZRFrameManager::Open(WindowID::DRAGON_PROP_DIALOG, ContentID::DRAGON_PROP_CONTENT, std::any(data), WindowStyle::POP_BIG_WINDOW);
        HideBuffDialog();
    }
    }
}

void DragonTalentViewMediator::GotoDragonBuilding() { HideBuffDialog(); }
