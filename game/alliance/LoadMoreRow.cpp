#include "game/alliance/LoadMoreRow.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include <utility>

std::shared_ptr<ListViewItemMore> LoadMoreRow(ZRListView& list, const engine::Weak<ListViewItemMore>& moreTemplate, std::function<void()> loadMore)
{
    auto more = TemplateRow(list, moreTemplate);
    if (!more)
        return nullptr;
    more->setState(ListViewItemMore::State::Normal);
    // Set on every fetch: a pooled footer may have served another page of this list.
    more->clickItemHandler = [loadMore = std::move(loadMore)](const auto&, const auto&) {
        if (loadMore)
            loadMore();
    };
    return more;
}
