#pragma once
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "game/social/reports/ReportRows.h"
#include <memory>

class IListItem;
class MessageHeadItem;
class ZRListView;

// A view of one list, a head row over report rows (the report templates and the
// shared-report dialogs): the list and its row templates, the list asking Self's GetItems,
// GetTotal and GetHeight from when it wakes.
template <class Self, class Row, class Base>
class ReportListHost : public Base {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<Row> itemTemplate;

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) { return static_cast<Self&>(*this).GetItems(list, index); }
    int GetTotalNum(ZRListView& list) const { return static_cast<const Self&>(*this).GetTotal(list); }

    void Awake() override { ReportRows::Wire(static_cast<Self&>(*this)); }
    void RemapReferences(const engine::ReferenceMap& map) override
    {
        Base::RemapReferences(map);
        map.Remap(listView);
        map.Remap(headItemTemplate);
        map.Remap(itemTemplate);
    }
};
