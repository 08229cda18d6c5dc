#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <any>
#include <memory>
#include <string>

class ListContent;
class ZRListView;

// The row contract of ZRListView: a component on the row's scene object. The list picks a
// row's pool by Type, places it by Position, shows and hides it, tells it its index and
// puts it into or out of edit mode; ViewListItem is the standard implementation.
class IListItem : public engine::Component {
public:
    virtual std::shared_ptr<ListContent> listContent() const = 0;
    virtual void setListContent(std::shared_ptr<ListContent> content) = 0;
    virtual std::any Data() const = 0;
    virtual void SetData(const std::any& value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    // The row's local position: its top-left corner in the list's content.
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual std::shared_ptr<ZRListView> ListView() const = 0;
    virtual void SetListView(const std::shared_ptr<ZRListView>& list) = 0;
    // The pool key: rows of one type name share one pool.
    virtual std::string Type() const = 0;
    virtual bool IsChecked() const = 0;
    virtual void EnterEditMod(bool needAnimation) = 0;
    virtual void QuitEditMod(bool needAnimation) = 0;
    virtual void OnCheck(bool isChecked) = 0;
};
