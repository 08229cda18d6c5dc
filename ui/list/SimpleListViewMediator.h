#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <string_view>

class SimpleListView;

// The controller of a paged list page: hears the page's load-more and row taps while it
// is registered.
class SimpleListViewMediator : public ZRContentMediator {
public:
    SimpleListViewMediator(std::string_view mediatorName, const std::shared_ptr<SimpleListView>& listView);

    // Ask the server for page numLoadedPages + 1.
    virtual void OnLoadMore(int numLoadedPages) { }
    virtual void OnClickListItem(const std::any& itemData) { }

    void OnRegister() override;
    void OnRemove() override;
    std::shared_ptr<SimpleListView> ListView() const;

private:
    int m_loadMoreId { 0 };
    int m_clickId { 0 };
};
