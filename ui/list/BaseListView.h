#pragma once
#include "core/records/ZRClientVO.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class UILabel;
}
class IListItem;
class ViewListItem;
class ZRListView;

// A dialog page holding one list of records with one row template: the list asks this
// page for its rows, the row size comes from the template's collider, and a notice shows
// while there is no record.
class BaseListView : public ZRContent {
public:
    static constexpr int BLANK = 0;

    engine::Weak<ZRListView> listView;
    engine::Weak<ViewListItem> listItem;
    engine::Weak<engine::SceneObject> emptyWarning;
    engine::Weak<engine::UILabel> lblEmptyWarning;
    std::vector<std::shared_ptr<ZRClientVO>> datas;
    // For the subclasses' own one-time set-up.
    bool isInitUI { false };
    bool isFocusItem { false };
    // The template's collider, once measured.
    engine::Weak<engine::BoxCollider> boxCollider;

    // The row size from the template's collider (until it has been measured); the list's own
    // collider is switched off either way.
    virtual void initUI();
    virtual void clearData();
    // A pooled row of the template's type, else a new one set up once; subclasses then bind
    // the record of the index.
    virtual std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    virtual int GetTotalNum(ZRListView& list);
    virtual void setEmptyWarning();

    std::string_view TypeName() const override { return "BaseListView"; }
    void Awake() override;
    void OnDestroy() override;

protected:
    void ShowEmptyNotice(bool show);
};
