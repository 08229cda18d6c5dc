#pragma once
#include "core/records/ZRClientVO.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
}
class ListGridItem;
class ZRListView;

// A dialog page showing records as a grid of item cells: it measures how many cells fit
// across the list, cuts the records into rows of that many and feeds the list one
// ListGridItem a row. Subclasses set the list's row callback to their own, which starts
// with initListViewCell and then adds one cell per record of the row.
class GridItemListView : public ZRContent {
public:
    engine::Weak<ZRListView> listView;
    // The row template.
    engine::Weak<ListGridItem> listGridItem;
    // Store kind and tab, for the subclasses.
    int storeType { 0 };
    int tab { 0 };
    engine::Weak<engine::SceneObject> emptyWarning;
    engine::Weak<engine::UILabel> lblEmptyWarning;
    // Add the row template's gap across / along the list.
    bool isBlankHorizontal { true };
    bool isBlankVertical { true };
    std::vector<std::vector<std::shared_ptr<ZRClientVO>>> datas;
    bool isFocusItem { false };
    // Cells to a row.
    int itemCount { 0 };
    // The selected cell's id; -1 for none.
    int64_t currItem { -1 };
    bool isInitListView { false };

    // The records in rows of itemCount, the last holding the rest.
    virtual void formatDatas(const std::vector<std::shared_ptr<ZRClientVO>>& records);
    // Once, with a cell template: cells to a row and the list's row size from the colliders.
    virtual void initListView();

    void initData(const std::vector<std::shared_ptr<ZRClientVO>>& records);
    void clearData();
    void setEmptyWarning();
    // A pooled row emptied of its old cells, or a new one set up for itemCount cells.
    std::shared_ptr<ListGridItem> initListViewCell(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return static_cast<int>(datas.size()); }
    // A cell's id text, sent upwards by name; a text that is no number changes nothing.
    void clickItem(std::string id);
    void clickItemDesc(std::string id);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "GridItemListView"; }
    void Awake() override;
    void OnDestroy() override { clearData(); }

private:
    void SelectById(const std::string& id, const char* from);
};
