#pragma once
#include "engine/SceneObject.h"
#include "game/social/chat/ChatVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
class IListItem;
class ListViewItemMore;
class ZRListView;

namespace ZRClient {
// One news message as the server describes it; the panel shows chat records instead.
struct AllianceDynamicMsgVO {
    std::string msg;
    int32_t time { 0 };
    int32_t type { 0 };
};
}

// One news message: its text and how long ago it happened.
class AllianceDynamicViewItem final : public engine::Cloneable<AllianceDynamicViewItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceDynamicViewItem";

    engine::Weak<engine::UILabel> lblMsg, lblTime;

    // value: a std::shared_ptr<ZRView::ChatVO>; anything else shows nothing.
    void SetData(const std::any& value) override;

    std::string Type() const override { return std::string(TYPE_NAME); }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
};

// The alliance dialog's news panel: the dialog's own message list (shared, never copied)
// and a load-more row while the server holds more than are loaded.
class AllianceDynamicView final : public engine::Cloneable<AllianceDynamicView> {
public:
    static constexpr int32_t Limit = 10;
    static constexpr int32_t NEWS_TYPE = 5;
    static constexpr std::string_view LOAD_MORE = "DynLoadMore";

    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceDynamicViewItem> itemTemplate;
    engine::Weak<ListViewItemMore> moreTemplate;
    std::shared_ptr<ZRView::ChatList> msgList { std::make_shared<ZRView::ChatList>() };
    int32_t totalMsg { 0 };

    // Only while shown; a hidden panel keeps what it had.
    void Show(const std::shared_ptr<ZRView::ChatList>& list, int32_t total);
    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    void OnLoadMore(const std::shared_ptr<ListViewItemMore>& row);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceDynamicView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
