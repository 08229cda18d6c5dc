/*
 * Shows the rune sets grouped by level in a foldable list, with the active set in a header above.
 * The mediator hands the sets to RuneDialog::SetData, which files them by level; the list then
 * gets its rows from Row, and a row fills set cells, which in turn fill rune cells. Clicks travel
 * the other way: a title reports its new fold state and height to the dialog, which stores both
 * and reloads, while a set cell sends a message upwards that opens the details. Rows are reused,
 * so the fold state lives in the dialog's maps.
 */
#include "game/equip/RuneDialog.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/MethodTable.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/equip/RuneCells.h"
#include "game/equip/RuneItem.h"
#include "game/equip/RuneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>

namespace {

// Kept for its side effect: the initialiser registers the view together with its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<RuneDialog, RuneDialogMediator>();

// Gives 0 without player data; callers compare the result with set ids, so 0 then has to mean that
// no set is active.
int32_t ActiveId()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->activeRuneID : 0;
}

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

// The first "{0}" of a translation filled; a translation is outside text, so no format parser.
std::string FillFirst(std::string text, const std::string& value)
{
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

// Cells and rows are filled again when reused, so an object that already carries a marker keeps it
// and gets no second one.
void Mark(engine::SceneObject* object, const char* id)
{
    if (object && !object->GetComponent<TutorialHighlightTargetMarker>())
        object->AddComponent<TutorialHighlightTargetMarker>()->ID = id;
}

}

const engine::MethodTable& RuneSetItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<RuneSetItem>(ViewListItem::Methods(), { { "ClickItem", &RuneSetItem::ClickItem } });
    return table;
}

// A null set is stored but leaves the old label and cells in place; ClickItem then sends nothing.
void RuneSetItem::SetData(const ZRClient::RuneSetPtr& set)
{
    runeSet = set;
    if (!set)
        return;
    ViewEvents::SetText(lblBuffName, set->name());
    SetActive(selected, set->id == ActiveId());
    // Hiding comes first because At shows again just the cells it hands out: going from six runes
    // to four leaves the last two hidden.
    RuneCells::HideAll(itemList);
    const auto& runes = set->runeList();
    for (size_t i = 0; i < runes.size(); ++i)
        if (auto cell = RuneCells::At(itemList, i, itemTemplate, grid))
            cell->SetData(runes[i], true, false);
    RuneCells::Relay(grid);
}

void RuneSetItem::ClickItem()
{
    if (auto* o = Object(); o && runeSet)
        o->SendMessageUpwards("showRuneSetItemDetails", std::any(runeSet));
}

// The engine::Weak fields, including the cells made at run time, go through the map; runeSet is
// shared data and does not. A new weak field belongs in this list too.
void RuneSetItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblBuffName);
    map.Remap(selected);
    map.Remap(grid);
    map.Remap(itemTemplate);
    for (auto& cell : itemList)
        map.Remap(cell);
}

const engine::MethodTable& RuneSetItemList::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<RuneSetItemList>(ViewListItem::Methods(), { { "ClickTitle", &RuneSetItemList::ClickTitle } });
    return table;
}

// Half the set count rounded up, times the cell height: five sets at a cell height of 100 give 3
// lines and 300. Without a grid the result is 0.
float RuneSetItemList::GridLines() const
{
    auto g = grid.Get();
    const float cell = g ? g->CellHeight : 0;
    return cell * std::ceil(static_cast<float>(runeSets.size()) * 0.5f);
}

// An open row with those five sets is 300 + 80 = 380 high; a folded one is 70 whatever it holds.
float RuneSetItemList::itemHeight() const { return isExtend ? COLLAPSED_HEIGHT : std::floor(GridLines()) + TITLE_HEIGHT; }

void RuneSetItemList::ShowState()
{
    SetActive(extendOpen, isExtend);
    SetActive(extendClose, !isExtend);
    if (auto g = grid.Get(); g && g->Object())
        g->Object()->SetActive(!isExtend);
    for (const auto* sprite : { &gridBg, &gridFrame })
        if (auto s = sprite->Get(); s && s->Object())
            s->Object()->SetActive(!isExtend);
}

void RuneSetItemList::SetData(const std::vector<ZRClient::RuneSetPtr>& sets, bool collapsed)
{
    // Stored before GridLines runs below, since that counts runeSets and not the argument.
    runeSets = sets;
    isExtend = collapsed;
    const auto available = std::count_if(sets.begin(), sets.end(), [](const ZRClient::RuneSetPtr& s) { return s && s->IsAvaliable(); });
    ViewEvents::SetText(lblAvaliable, ZR::Translate("common.available") + ": " + std::to_string(available));
    // The rank comes from the first set, which speaks for the row because RuneDialog groups sets
    // of equal level. With no sets the placeholder is replaced by nothing.
    ViewEvents::SetText(lblRankValue, FillFirst(ZR::Translate("common.rank.value"), sets.empty() || !sets.front() ? std::string() : std::to_string(sets.front()->level)));
    const int height = static_cast<int>(GridLines()) + GRID_MARGIN;
    for (const auto* sprite : { &gridBg, &gridFrame })
        if (auto s = sprite->Get())
            s->SetHeight(height);
    ShowState();
    RuneCells::HideAll(itemList);
    for (size_t i = 0; i < sets.size(); ++i) {
        auto cell = RuneCells::At(itemList, i, itemTemplate, grid);
        if (!cell)
            continue;
        cell->SetData(sets[i]);
        if (i == 0)
            Mark(cell->Object(), "RuneItemButton");
    }
    RuneCells::Relay(grid);
}

// The flag flips before itemHeight is read, so the handler receives the height of the new state
// and not of the one just left.
void RuneSetItemList::ClickTitle()
{
    isExtend = !isExtend;
    ShowState();
    if (ClickTitleHandler)
        ClickTitleHandler(itemIndex, itemHeight(), isExtend);
}

void RuneSetItemList::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblAvaliable);
    map.Remap(lblRankValue);
    map.Remap(extendOpen);
    map.Remap(extendClose);
    map.Remap(grid);
    map.Remap(gridBg);
    map.Remap(gridFrame);
    map.Remap(itemTemplate);
    for (auto& cell : itemList)
        map.Remap(cell);
}

const engine::MethodTable& RuneDialog::Methods() const
{
    // The string has to equal the one RuneSetItem::ClickItem sends, and the parameter type has to
    // match the RuneSetPtr packed there.
    static const engine::MethodTable table = engine::MethodTable::Of<RuneDialog>(BaseRuneDialog::Methods(),
        { { "showRuneSetItemDetails", &RuneDialog::showRuneSetItemDetails } });
    return table;
}

void RuneDialog::Awake()
{
    (void)registered;
    BaseRuneDialog::Awake();
    if (auto list = listView.Get()) {
        // The list's callbacks hold the dialog weakly, so they do not keep it alive; once it is
        // gone they report no rows, the folded height and no item.
        const engine::Weak<RuneDialog> self = std::static_pointer_cast<RuneDialog>(shared_from_this());
        list->numOfRows = [self](ZRListView&) {
            auto v = self.Get();
            return v ? static_cast<int>(v->runeDic.size()) : 0;
        };
        list->heightForRowAtIndexPath = [self](ZRListView&, int index) {
            // Row indices start at 0 and levels at 1, so index 2 looks up level 3. A level with no
            // entry counts as folded.
            auto v = self.Get();
            const auto it = v ? v->heightDic.find(index + 1) : decltype(v->heightDic.end()) {};
            return v && it != v->heightDic.end() ? it->second : RuneSetItemList::COLLAPSED_HEIGHT;
        };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto v = self.Get();
            return v ? v->Row(l, index) : nullptr;
        };
    }
    if (auto t = runeItemTemplate.Get(); t && t->Object())
        t->Object()->SetActive(false);
}

void RuneDialog::SetData(const std::vector<ZRClient::RuneSetPtr>& sets)
{
    // SetActiveRunInfo searches runeSets for the active set, so the new list has to be in place
    // before that call.
    runeSets = sets;
    SetActiveRunInfo();
    runeDic.clear();
    statusDic.clear();
    heightDic.clear();
    for (const auto& set : sets) {
        if (!set)
            continue;
        // Levels are expected to run from 1 without gaps, because the row count is the size of
        // this map and Row turns an index straight into a level.
        runeDic[set->level].push_back(set);
        // New data folds every level again; a plain ReloadList keeps what the player has opened.
        statusDic[set->level] = true;
        heightDic[set->level] = RuneSetItemList::COLLAPSED_HEIGHT;
    }
    ReloadList();
}

void RuneDialog::ReloadList()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void RuneDialog::SetActiveRunInfo()
{
    activeID = ActiveId();
    const auto it = std::find_if(runeSets.begin(), runeSets.end(), [&](const ZRClient::RuneSetPtr& s) { return s && s->id == activeID; });
    auto g = grid.Get();
    if (g && g->Object())
        g->Object()->SetActive(false);
    // The grid was switched off above, so with no active set the header shows just the text and no
    // leftover runes.
    if (it == runeSets.end()) {
        ViewEvents::SetText(lblActiveRune, ZR::Translate("common.none.active.rune"));
        return;
    }
    RuneCells::HideAll(activeRuneItemList);
    const auto& runes = (*it)->runeList();
    // The header's cells sit in the template's parent, not the grid, until it lays them.
    for (size_t i = 0; i < runes.size(); ++i)
        if (auto cell = RuneCells::At(activeRuneItemList, i, runeItemTemplate, grid))
            cell->SetData(runes[i], false, false);
    if (g && g->Object())
        g->Object()->SetActive(true);
    RuneCells::Relay(grid);
    ViewEvents::SetText(lblActiveRune, ZR::Translate("common.actived") + ": " + (*it)->name());
}

std::shared_ptr<IListItem> RuneDialog::Row(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<RuneSetItemList>(list.DequeueReusableItem(std::string(RuneSetItemList::TYPE_NAME)));
    // The title handler is attached only on creation and stays with a reused row. It remains
    // correct because it passes on itemIndex, which is renewed below for each use.
    if (!row) {
        auto tmpl = itemTemplate.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!row)
            return nullptr;
        const engine::Weak<RuneDialog> self = std::static_pointer_cast<RuneDialog>(shared_from_this());
        row->ClickTitleHandler = [self](int i, float height, bool collapsed) {
            if (auto v = self.Get())
                v->ClickTitle(i, height, collapsed);
        };
    }
    row->itemIndex = index;
    if (index == 0)
        Mark(row->Object(), "RuneItemListButton");
    const int32_t level = index + 1;
    const auto sets = runeDic.find(level);
    const auto status = statusDic.find(level);
    // Fold state is handed back from the map, as the reused row may last have shown another level.
    // An unknown level gets no sets and starts folded.
    row->SetData(sets != runeDic.end() ? sets->second : std::vector<ZRClient::RuneSetPtr> {}, status == statusDic.end() || status->second);
    return row;
}

// The reload makes the list ask again for heights and rows, which now read the two values stored
// here.
void RuneDialog::ClickTitle(int index, float height, bool collapsed)
{
    statusDic[index + 1] = collapsed;
    heightDic[index + 1] = height;
    ReloadList();
}

// The details mediator unpacks exactly this shape, a string-to-any map with a RuneSetPtr under
// "set"; changing either type makes its casts fail.
void RuneDialog::showRuneSetItemDetails(ZRClient::RuneSetPtr set)
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::RUNE_DIALOG_DETAILS), std::map<std::string, std::any> { { "set", std::any(set) } });
}

void RuneDialog::RemapReferences(const engine::ReferenceMap& map)
{
    BaseRuneDialog::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(grid);
    map.Remap(runeItemTemplate);
    map.Remap(lblActiveRune);
    for (auto& cell : activeRuneItemList)
        map.Remap(cell);
}

void RuneDialogMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.rune.spells"));
    auto view = m_view.lock();
    auto runes = RuneProxy::Instance();
    if (view && runes)
        view->SetData(runes->runeSetList());
}

// The active set may have changed in the details, so the header and the rows' markers are
// refreshed. SetData is not called, which keeps the opened levels open.
void RuneDialogMediator::OnBack(const std::any&)
{
    SetTitle(ZR::Translate("common.rune.spells"));
    if (auto view = m_view.lock()) {
        view->SetActiveRunInfo();
        view->ReloadList();
    }
}
