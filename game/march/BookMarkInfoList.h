#pragma once
#include "engine/SceneObject.h"
#include "game/march/BookmarkProxy.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UIToggle;
class UITweener;
}
class BookMarkListItem;
class IListItem;
class ZRListView;

// The bookmark list of one kind (or all), with an edit mode that ticks rows for one batch
// deletion.
class BookMarkInfoList final : public ZRContent {
public:
    using Marks = std::vector<ZRClient::BookMarkPtr>;

    BookMarkType tab { BookMarkType::ALL };
    Marks bookmarkList;
    Marks selectIds;
    bool editMode { false };
    engine::Weak<ZRListView> listView;
    engine::Weak<BookMarkListItem> itemTemplate;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::UITweener> editTween;
    engine::Weak<engine::UILabel> lblDelete, lblAll;
    engine::Weak<engine::UIToggle> cbxEdit;
    std::function<void(const ZRClient::BookMarkPtr&)> editHandler, gotoMapHandler;
    std::function<void(const Marks&)> deleteHandler;

    // Keeps the list, shows the empty marker for none, reloads, then closes edit mode.
    void initData(const Marks& list);
    void OnSelect(const ZRClient::BookMarkPtr& mark);
    void OnDeselect(const ZRClient::BookMarkPtr& mark);
    void OpenEditMode();
    void CloseEditMode();
    // The select-all toggle changed.
    void OnEdit();
    void OnCloseEdit();
    void OnDelete();
    // The button holding the delete caption.
    std::shared_ptr<engine::UIButton> DeleteButton() const;
    std::shared_ptr<IListItem> GetItem(ZRListView& list, int index);

    void Awake() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BookMarkInfoList"; }
    bool WantsUpdate() const override { return false; }

private:
    void Reload();
    void ShowCount();
};

// Builds the page from the proxy's bookmarks when shown and on "updatebookmarklist".
class BookMarkInfoListMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BookMarkInfoListMediator";
    explicit BookMarkInfoListMediator(const std::shared_ptr<BookMarkInfoList>& view);

    void OnRegister() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // Scrolls back to the start only without a notification.
    void UpdateData(bool byNotification);

private:
    std::shared_ptr<BookMarkInfoList> View() const { return std::dynamic_pointer_cast<BookMarkInfoList>(Page()); }
};
