/*
 * Shows the alliance's war history as a list that grows page by page. Awake makes this page the
 * list's row source, and UpdateData stores the first rows and reloads. The list gets its rows from
 * ItemForRowAtIndexPath, including an extra one that calls LoadMore while older battles remain.
 * The extra row depends on both titles and minId, so both must be updated before a reload.
 */
#include "game/war/AllianceWarHistory.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/war/AllianceWarHistoryItem.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <utility>

void AllianceWarHistory::Awake()
{
    if (auto list = listView.Get()) {
        list->Init();
        // Handing over a weak pointer keeps the list from owning the page that holds it.
        list->AskRowsOf(std::weak_ptr<AllianceWarHistory>(std::static_pointer_cast<AllianceWarHistory>(shared_from_this())));
    }
    ShowEmptyNotice(false);
    ViewEvents::SetText(lblType, ZR::Translate("common.warhistory.type"));
    ViewEvents::SetText(lblAttacker, ZR::Translate("dialgos.report.attacker.title"));
    ViewEvents::SetText(lblDefender, ZR::Translate("dialogs.report.defender.title"));
    ViewEvents::SetText(lblTime, ZR::Translate("alliancestore.history.time"));
}

void AllianceWarHistory::ShowEmptyNotice(bool show) { ViewEvents::SetActive(emptyNotice, show); }

void AllianceWarHistory::UpdateData(std::vector<AlianceWarHistoryItemVO> rows, int64_t minHisId)
{
    titles = std::move(rows);
    minId = minHisId;
    currentPage = 1;
    // Has to ask titles, as rows has already been moved from.
    const bool any = !titles.empty();
    ShowEmptyNotice(!any);
    ViewEvents::SetActive(listView, any);
    if (auto list = listView.Get(); list && any)
        list->ReloadData();
}

// Relies on the last row having the lowest id so far: 120 against a minimum of 45 means more, 45
// against 45 means none. The empty test also guards back().
bool AllianceWarHistory::HasMore() const { return !titles.empty() && minId < titles.back().his_id; }

int AllianceWarHistory::GetTotalNum(ZRListView&) { return static_cast<int>(titles.size()) + (HasMore() ? 1 : 0); }

std::shared_ptr<IListItem> AllianceWarHistory::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    // Recycled rows come first; only a row newly made from the template needs to be made visible.
    if (static_cast<size_t>(index) < titles.size()) {
        auto row = std::dynamic_pointer_cast<AllianceWarHistoryItem>(list.DequeueReusableItem(std::string(AllianceWarHistoryItem::TYPE_NAME)));
        if (!row) {
            auto tmpl = itemTemplate.Get();
            row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
            if (!row)
                return nullptr;
            row->SetVisible(true);
        }
        row->SetData(index, titles[static_cast<size_t>(index)]);
        return row;
    }
    // The index just past the battles is the loading row; anything beyond gets no row.
    if (static_cast<size_t>(index) != titles.size())
        return nullptr;
    // The row's callback may outlive the page, so it holds a weak reference.
    const engine::Weak<AllianceWarHistory> self(std::static_pointer_cast<AllianceWarHistory>(shared_from_this()));
    auto more = ListViewItemMoreLoading::Take(list, moreTemplate.Get(), LOADING_X, [self](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) {
        if (auto page = self.Get())
            page->LoadMore();
    });
    if (more)
        more->SetItemIndex(index);
    return more;
}

void AllianceWarHistory::LoadMore()
{
    // The last row's id tells the request where to continue, so an empty list has nothing to ask
    // with.
    if (titles.empty())
        return;
    ++currentPage;
    const engine::Weak<AllianceWarHistory> self(std::static_pointer_cast<AllianceWarHistory>(shared_from_this()));
    if (auto alliance = AllianceProxy::Instance())
        alliance->GetWarHistoryList(titles.back().his_id, [self](int64_t minHisId, const std::vector<AlianceWarHistoryItemVO>& rows) {
            auto page = self.Get();
            auto list = page ? page->listView.Get() : nullptr;
            // The reply may come after the page has been destroyed; it is then dropped.
            if (!list || page->IsDestroyed())
                return;
            page->minId = minHisId;
            page->titles.insert(page->titles.end(), rows.begin(), rows.end());
            list->ReloadData();
        });
}
