/*
 * Runs the paged troop information dialog, where arrows, page dots and dragging all choose an
 * entry of troops. The mediator unpacks the dialog data and passes it to SetData, which sets
 * currentIndex and reloads the list. From then on currentIndex is the shared state: the avatar,
 * statistics panel, title, dots and arrows are all drawn from it. The list reports back through
 * callbacks set in Awake, which hide the arrows during a drag and show them again afterwards.
 */
#include "game/troops/TroopInfo.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/IdText.h"
#include "engine/ui/UISprite.h"
#include "game/troops/TroopGroup.h"
#include "game/troops/TroopInfoPage.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <map>
#include <string>

namespace {

// Pairs the view with its mediator during static initialisation; Methods mentions the constant so
// that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<TroopInfo, TroopInfoMediator>();

constexpr float SCROLL_SECONDS = 0.5f;

void SetShown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

}

const engine::MethodTable& TroopInfo::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<TroopInfo>(ZRContent::Methods(),
        { { "OnLeft", &TroopInfo::OnLeft }, { "OnRight", &TroopInfo::OnRight }, { "OnClickPagePoint", &TroopInfo::OnClickPagePoint } });
    return t;
}

void TroopInfo::Awake()
{
    auto list = listView.Get();
    if (!list)
        return;
    // The list keeps these callbacks, so they hold the view weakly; a strong pointer would let the
    // list keep its own view alive.
    const std::weak_ptr<TroopInfo> weak = std::static_pointer_cast<TroopInfo>(shared_from_this());
    list->numOfRows = [weak](ZRListView& l) {
        auto view = weak.lock();
        return view ? view->GetTotal(l) : 0;
    };
    list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto view = weak.lock();
        return view ? view->GetItems(l, index) : nullptr;
    };
    list->onListViewDragBegin = [weak] {
        if (auto view = weak.lock())
            view->HideArrows();
    };
    list->onListViewDragFinished = [weak] {
        auto view = weak.lock();
        auto l = view ? view->listView.Get() : nullptr;
        if (!l)
            return;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow: with no troops, 0 - 1 is raised to 0 and the index becomes 0.
        view->currentIndex = std::clamp(l->FocusedItemIndex(), 0, std::max(static_cast<int32_t>(view->troops.size()) - 1, 0));
        view->UpdateData(false);
        view->ShowArrows();
    };
    list->onMoveFinished = [weak] {
        if (auto view = weak.lock())
            view->ShowArrows();
    };
}

void TroopInfo::SetData(const std::vector<ZRClient::TroopPtr>& list, int32_t curretIndex)
{
    // Null records are dropped here, so the other methods can use entries of troops without
    // testing them. The index is clamped to the list that remains.
    troops.clear();
    for (const auto& troop : list)
        if (troop)
            troops.push_back(troop);
    // Set before ReloadData, because GetItems compares each row with currentIndex to decide
    // whether to fill the avatar and panel.
    currentIndex = troops.empty() ? 0 : std::clamp(curretIndex, 0, static_cast<int32_t>(troops.size()) - 1);
    if (auto l = listView.Get())
        l->ReloadData();
    UpdateData(true);
    ShowArrows();
}

// The avatar changes in any case; panel says whether the statistics are filled as well.
void TroopInfo::Show(const ZRClient::TroopPtr& troop, bool panel)
{
    if (!troop)
        return;
    if (auto g = group.Get())
        g->SetData(troop);
    if (auto page = troopInfo.Get(); page && panel)
        page->SetData(*troop);
}

void TroopInfo::UpdateData(bool instant)
{
    // Leaves before the element access below, since currentIndex is 0 even for an empty list. The
    // dots are still redrawn.
    if (troops.empty()) {
        UpdatePoints();
        return;
    }
    const auto& troop = troops[static_cast<size_t>(currentIndex)];
    Show(troop, true);
    if (auto w = window.Get())
        if (auto head = w->head.Get())
            head->setTitle(troop->name());
    if (auto l = listView.Get())
        l->Focus(currentIndex, SCROLL_SECONDS, instant);
    UpdatePoints();
}

void TroopInfo::UpdatePoints()
{
    for (size_t i = 0; i < points.size(); ++i)
        if (auto dot = points[i].Get())
            dot->SetSpriteName(static_cast<int32_t>(i) == currentIndex ? "common_lighton" : "common_lightoff");
}

void TroopInfo::ShowArrows()
{
    const int32_t count = static_cast<int32_t>(troops.size());
    // An arrow shows only if there is a page on its side. With 3 troops and index 2, left shows
    // and right is hidden, as 2 + 1 equals 3; a single troop shows neither.
    SetShown(btnLeft, count > 0 && currentIndex != 0);
    SetShown(btnRight, count > 0 && currentIndex + 1 != count);
}

void TroopInfo::HideArrows()
{
    SetShown(btnLeft, false);
    SetShown(btnRight, false);
}

void TroopInfo::OnLeft()
{
    if (troops.empty())
        return;
    currentIndex = std::max(currentIndex - 1, 0);
    UpdateData(false);
    // Hidden while the list scrolls; onMoveFinished brings back the arrows that fit the new index.
    HideArrows();
}

void TroopInfo::OnRight()
{
    if (troops.empty())
        return;
    // Stops at the last page instead of wrapping: with 5 troops and index 4, the smaller of 5 and
    // 4 is 4.
    currentIndex = std::min(currentIndex + 1, static_cast<int32_t>(troops.size()) - 1);
    UpdateData(false);
    HideArrows();
}

// Accepts the dot's scene object or a plain string; either way the text has to be the page number
// counted from 0. Another type leaves the name empty.
void TroopInfo::OnClickPagePoint(const std::any& dot)
{
    std::string name;
    if (const auto* object = std::any_cast<std::shared_ptr<engine::SceneObject>>(&dot); object && *object)
        name = (*object)->Name();
    else if (const auto* text = std::any_cast<std::string>(&dot))
        name = *text;
    const auto index = ParseIdText<int32_t>(name);
    // Text that is no number, an index out of range and the page already shown are all ignored, so
    // the element access below stays within the list.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= troops.size() || *index == currentIndex)
        return;
    if (auto l = listView.Get())
        l->Focus(*index, SCROLL_SECONDS, false);
    currentIndex = *index;
    UpdatePoints();
    // Passing false changes the avatar alone; GetItems fills the panel when it builds the page
    // whose index equals currentIndex.
    Show(troops[static_cast<size_t>(currentIndex)], false);
}

std::shared_ptr<IListItem> TroopInfo::GetItems(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= troops.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<TroopInfoItem>(list.DequeueReusableItem(std::string(TroopInfoItem::TYPE_NAME)));
    // Only a fresh copy of the template is made visible here; a row from the reuse queue skips
    // this step.
    if (!row) {
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
        if (row)
            row->SetVisible(true);
    }
    if (row)
        row->SetItemIndex(index);
    // The list builds its neighbours' pages too; the avatar and the panel show only the
    // page of the type shown, or the one a dot scrolls to.
    if (index == currentIndex)
        Show(troops[static_cast<size_t>(index)], true);
    return row;
}

void TroopInfoMediator::OnCreate(const std::any& data)
{
    std::vector<ZRClient::TroopPtr> troops;
    int32_t index = 0;
    // A missing key or a value of another type is passed over, leaving an empty list or index 0.
    // The index has to be stored as int32_t to be recognised.
    if (const auto* map = std::any_cast<std::map<std::string, std::any>>(&data)) {
        if (auto it = map->find("troops"); it != map->end())
            if (const auto* list = std::any_cast<std::vector<ZRClient::TroopPtr>>(&it->second))
                troops = *list;
        if (auto it = map->find("index"); it != map->end())
            if (const auto* number = std::any_cast<int32_t>(&it->second))
                index = *number;
    }
    // Only warns: SetData still runs with the empty list, which hides both arrows and shows no
    // troop.
    if (troops.empty())
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data holds no troop records");
    if (auto view = std::dynamic_pointer_cast<TroopInfo>(Page()))
        view->SetData(troops, index);
}
