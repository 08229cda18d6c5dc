#pragma once
#include "ui/list/BaseListView.h"
#include "ui/list/ListEvent.h"
#include <any>
#include <vector>

namespace engine {
class UIPanel;
}
class ListViewItemMore;

// A list loaded page by page from the server: the host appends each page with the
// server's total, and while fewer items are loaded a load-more footer row follows the
// last row; tapping it asks for the next page. Rows may carry several items (a
// SimpleListItemsRow), and a list shorter than its clip region shrinks the clip region to
// its content and stops dragging.
class SimpleListView : public BaseListView {
public:
    engine::Weak<ListViewItemMore> ItemMoreTemplate;
    // With the number of pages loaded so far.
    ListEvent<int> OnLoadMore;
    // With the tapped row's data.
    ListEvent<const std::any&> OnClickListItem;
    std::vector<std::any> listData;
    // The clip height of the template.
    float originalSize { 0 };
    int numLoadedPages { 0 };
    int NumColumns { 1 };
    // -1: no total given (no footer).
    int TotalNumItemsOnServer { -1 };

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override;
    void setEmptyWarning() override;
    // Appends one page and stores the server's total.
    virtual void AddItemsPage(const std::vector<std::any>& items, int totalNumItemsOnServer);
    virtual int NumItemsRows() const;
    // Appends one page, keeping the stored total.
    void AddItemsPage(const std::vector<std::any>& items) { AddItemsPage(items, TotalNumItemsOnServer); }

    void ClearList();
    void Refresh(bool callClearDataMethod);
    // The clip region keeps its width and x centre and gets this height, its top edge on the
    // content origin.
    void SetClippingLength(float length);
    std::vector<std::any> ListData() const { return listData; }
    std::shared_ptr<engine::UIPanel> Panel() const;
    int NumLoadedPages() const { return numLoadedPages; }
    // Rows send it upwards by name with their data.
    void OnClickListItemMessage(std::any itemData);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SimpleListView"; }
    void Awake() override;
};
