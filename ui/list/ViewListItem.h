#pragma once
#include "engine/SceneObject.h"
#include "ui/list/IListItem.h"
#include "ui/list/ItemEventArgs.h"
#include <functional>
#include <map>
#include <string_view>

// The standard list row and the base of the game's row classes. Subclasses fill their
// widgets in SetData, wire themselves once in initUI, and return their own TYPE_NAME from
// Type (rows of one type name share one pool, so one list never mixes two row classes of
// the same type name).
class ViewListItem : public engine::Cloneable<ViewListItem, IListItem> {
public:
    // The pool key of this class. (TypeName() is the engine's name for dumps.)
    static constexpr std::string_view TYPE_NAME = "ViewListItem";
    using ItemEventArgs = ::ItemEventArgs;
    // Row events carry the row and, in this lot, no argument record (null).
    using ItemEventHandler = std::function<void(const std::shared_ptr<ViewListItem>& sender, const std::shared_ptr<ItemEventArgs>& args)>;
    using Handlers = std::map<std::string, ItemEventHandler>;

    std::any data;
    int itemIndex { 0 };
    engine::Weak<ZRListView> listView;
    // Raised by no code of the lists; rows of the features may.
    ItemEventHandler checkHandler;

    // The overridable operations, in the order of their slots.
    std::string Type() const override;
    void SetData(const std::any& value) override { data = value; }
    std::any Data() const override { return data; }
    int ItemIndex() const override { return itemIndex; }
    void SetItemIndex(int index) override { itemIndex = index; }
    engine::Vector3 Position() const override;
    void SetPosition(engine::Vector3 position) override;
    void OnCheck(bool isChecked) override { }
    void SetVisible(bool visible) override;
    bool Visible() const override;
    bool IsChecked() const override { return false; }
    virtual void SetHandlers(const Handlers& handlers) { }
    // The bounds of every widget under the row, inactive ones included, in the row's space.
    float Width() const override;
    float Height() const override;
    virtual void UpdateContent() { }
    void EnterEditMod(bool needAnimation) override { }
    void QuitEditMod(bool needAnimation) override { }
    // Row factories call it once on a freshly created row.
    virtual void initUI() { }
    virtual void DragSwipMenu(engine::Vector2 delta) { }
    virtual bool UseSwipeMenu() const { return false; }

    std::shared_ptr<ListContent> listContent() const final { return m_listContent; }
    void setListContent(std::shared_ptr<ListContent> content) final { m_listContent = std::move(content); }
    std::shared_ptr<ZRListView> ListView() const final;
    void SetListView(const std::shared_ptr<ZRListView>& list) final { listView = list; }

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ViewListItem"; }

private:
    std::shared_ptr<ListContent> m_listContent;
};
