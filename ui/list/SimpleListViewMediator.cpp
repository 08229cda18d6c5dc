/*
 * Passes a SimpleListView's tap and load-more events to this mediator's own handlers while it is
 * registered.
 */
#include "ui/list/SimpleListViewMediator.h"
#include "ui/list/SimpleListView.h"

SimpleListViewMediator::SimpleListViewMediator(std::string_view mediatorName, const std::shared_ptr<SimpleListView>& listView)
    : ZRContentMediator(mediatorName, listView)
{
}

std::shared_ptr<SimpleListView> SimpleListViewMediator::ListView() const { return std::dynamic_pointer_cast<SimpleListView>(Page()); }

void SimpleListViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = ListView()) {
        // The callbacks capture a bare this, so OnRemove has to take them off, by the ids kept
        // here, before the mediator is destroyed.
        m_clickId = view->OnClickListItem.Add([this](const std::any& itemData) { OnClickListItem(itemData); });
        m_loadMoreId = view->OnLoadMore.Add([this](int pages) { OnLoadMore(pages); });
    }
}

void SimpleListViewMediator::OnRemove()
{
    if (auto view = ListView()) {
        view->OnClickListItem.Remove(m_clickId);
        view->OnLoadMore.Remove(m_loadMoreId);
    }
    ZRContentMediator::OnRemove();
}
