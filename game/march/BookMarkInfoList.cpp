/*
 * Shows the bookmarks of one tab in a list with reused rows and lets the player choose several to
 * delete. The mediator filters and sorts the proxy's bookmarks and hands them to initData, which
 * also ends any edit mode. Rows report taps through handlers that lead back to the page, where
 * selectIds is the one selection behind the count, the select-all box and the deletion. Taps that
 * change it end in a Reload, so rows are drawn again from the data.
 */
#include "game/march/BookMarkInfoList.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/BookMarkListItem.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <any>
#include <fmt/format.h>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<BookMarkInfoList, BookMarkInfoListMediator>();

}

const engine::MethodTable& BookMarkInfoList::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<BookMarkInfoList>(ZRContent::Methods(),
        { { "OnEdit", &BookMarkInfoList::OnEdit }, { "OnCloseEdit", &BookMarkInfoList::OnCloseEdit }, { "OnDelete", &BookMarkInfoList::OnDelete } });
    return table;
}

void BookMarkInfoList::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(empty);
    map.Remap(editTween);
    map.Remap(lblDelete);
    map.Remap(lblAll);
    map.Remap(cbxEdit);
}

void BookMarkInfoList::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblAll, ZR::Translate("common.all"));
    editMode = false;
    selectIds.clear();
    if (auto list = listView.Get()) {
        list->Init();
        // The list keeps these callbacks, so a strong handle would let the page keep itself alive
        // through its own list. Once the page is gone they report no rows.
        const engine::Weak<BookMarkInfoList> self(std::static_pointer_cast<BookMarkInfoList>(shared_from_this()));
        list->numOfRows = [self](ZRListView&) {
            auto page = self.Get();
            return page ? static_cast<int>(page->bookmarkList.size()) : 0;
        };
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto page = self.Get();
            return page ? page->GetItem(l, index) : nullptr;
        };
    }
}

void BookMarkInfoList::OnDestroy()
{
    editHandler = nullptr;
    gotoMapHandler = nullptr;
    deleteHandler = nullptr;
    ZRContent::OnDestroy();
}

void BookMarkInfoList::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void BookMarkInfoList::initData(const Marks& list)
{
    // Copies the pointers, not the marks: order and length belong to the page, while the marks are
    // the same objects the caller holds.
    bookmarkList = list;
    ViewEvents::SetActive(empty, bookmarkList.empty());
    Reload();
    // Comes after the new list is stored, because it clears showDelete on those marks and drops a
    // selection that may name marks no longer shown.
    CloseEditMode();
}

std::shared_ptr<IListItem> BookMarkInfoList::GetItem(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<BookMarkListItem>(list.DequeueReusableItem(std::string(BookMarkListItem::TYPE_NAME)));
    if (!row) {
        auto templ = itemTemplate.Get();
        row = templ ? list.CreateNewItem(templ) : nullptr;
        if (!row)
            return nullptr;
        // Handlers are attached only to a newly created row; a reused one still has those from its
        // creation.
        const engine::Weak<BookMarkInfoList> self(std::static_pointer_cast<BookMarkInfoList>(shared_from_this()));
        row->editHandler = [self](const ZRClient::BookMarkPtr& mark) {
            // The page's handler is looked up at the tap, so one set or cleared after the row was
            // made takes effect.
            if (auto page = self.Get(); page && page->editHandler)
                page->editHandler(mark);
        };
        row->gotoMapHandler = [self](const ZRClient::BookMarkPtr& mark) {
            if (auto page = self.Get(); page && page->gotoMapHandler)
                page->gotoMapHandler(mark);
        };
        row->selectHandler = [self](const ZRClient::BookMarkPtr& mark) {
            if (auto page = self.Get())
                page->OnSelect(mark);
        };
        row->deselectHandler = [self](const ZRClient::BookMarkPtr& mark) {
            if (auto page = self.Get())
                page->OnDeselect(mark);
        };
    }
    const auto check = cbxEdit.Get();
    // The row gets the edit mode and the select-all state with its mark, since a reused row may
    // have been drawn under another state.
    if (index >= 0 && static_cast<size_t>(index) < bookmarkList.size())
        row->SetData(bookmarkList[static_cast<size_t>(index)], editMode, check && check->Value());
    return row;
}

void BookMarkInfoList::OnSelect(const ZRClient::BookMarkPtr& mark)
{
    // Keeps a mark from entering twice. OpenEditMode compares sizes, and with a duplicate two of
    // three marks would count as all three. Marks are compared by pointer, not by id.
    if (std::find(selectIds.begin(), selectIds.end(), mark) == selectIds.end())
        selectIds.push_back(mark);
    OpenEditMode();
}

void BookMarkInfoList::OnDeselect(const ZRClient::BookMarkPtr& mark)
{
    std::erase(selectIds, mark);
    // Also serves to leave the mode: when the last mark was removed, OpenEditMode finds the
    // selection empty and closes.
    OpenEditMode();
}

void BookMarkInfoList::ShowCount() { ViewEvents::SetText(lblDelete, fmt::format("({0})", selectIds.size())); }

void BookMarkInfoList::OpenEditMode()
{
    if (selectIds.empty()) {
        CloseEditMode();
        return;
    }
    editMode = true;
    if (auto tween = editTween.Get())
        tween->PlayForward();
    ShowCount();
    // The box follows the selection: ticked at 3 of 3 marks, cleared again at 2 of 3.
    if (auto check = cbxEdit.Get())
        check->Set(selectIds.size() == bookmarkList.size(), false);
    Reload();
}

void BookMarkInfoList::CloseEditMode()
{
    // Mode, selection and box are reset before the Reload below, because GetItem reads the mode
    // and the box while the rows are filled.
    editMode = false;
    selectIds.clear();
    if (auto check = cbxEdit.Get())
        check->Set(false, false);
    if (auto tween = editTween.Get())
        tween->PlayReverse();
    // showDelete is stored on the shared marks and would outlast the page's own state if it were
    // not cleared here.
    for (const auto& mark : bookmarkList)
        if (mark)
            mark->showDelete = false;
    Reload();
}

void BookMarkInfoList::OnEdit()
{
    auto check = cbxEdit.Get();
    if (!check)
        return;
    // Unticking the box drops the whole selection, not just the marks that the box had added.
    if (!check->Value()) {
        CloseEditMode();
        return;
    }
    // Starts from an empty selection, so marks picked one by one before are not added twice.
    selectIds.clear();
    for (const auto& mark : bookmarkList) {
        if (!mark)
            continue;
        selectIds.push_back(mark);
        mark->showDelete = true;
    }
    ShowCount();
    Reload();
}

void BookMarkInfoList::OnCloseEdit() { CloseEditMode(); }

void BookMarkInfoList::OnDelete()
{
    if (deleteHandler)
        deleteHandler(selectIds);
}

std::shared_ptr<engine::UIButton> BookMarkInfoList::DeleteButton() const
{
    auto label = lblDelete.Get();
    // The button is found as a parent of its count label, so the label has to stay beneath it in
    // the scene.
    return label && label->Object() ? label->Object()->GetComponentInParent<engine::UIButton>() : nullptr;
}

BookMarkInfoListMediator::BookMarkInfoListMediator(const std::shared_ptr<BookMarkInfoList>& view) : ZRContentMediator(NAME, view) { }

void BookMarkInfoListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    view->gotoMapHandler = [](const ZRClient::BookMarkPtr& mark) {
        if (auto scenes = SceneProxy::Instance())
            scenes->GoToMap(mark->x, mark->y, mark->kingdomId, false, nullptr);
    };
    view->editHandler = [](const ZRClient::BookMarkPtr& mark) {
        // The dialog receives a new record with the same values, so it does not work on the object
        // that the list is showing.
        auto copy = std::make_shared<ZRClient::BookMarkVO>(mark->id, mark->kingdomId, mark->x, mark->y, mark->name, mark->type, true);
        ZRFrameManager::Open(WindowID::ADD_BOOK_MARK_DIALOG, ContentID::ADD_BOOKMARK, std::any(copy), WindowStyle::POP_SMALL_WINDOW);
    };
    const engine::Weak<BookMarkInfoList> weak(view);
    view->deleteHandler = [weak](const BookMarkInfoList::Marks& selection) {
        auto page = weak.Get();
        auto marks = BookmarkProxy::Instance();
        if (!page || !marks)
            return;
        if (auto button = page->DeleteButton())
            button->SetIsEnabled(false);
        // The callback takes the page by weak handle, as the page may be closed before the
        // deletion completes.
        marks->Delete(selection, [weak] {
            if (auto again = weak.Get())
                if (auto button = again->DeleteButton())
                    button->SetIsEnabled(true);
        });
    };
}

void BookMarkInfoListMediator::OnCreate(const std::any&) { UpdateData(false); }

ZR::MVC::NotificationInterests BookMarkInfoListMediator::ListNotificationInterests()
{
    return { { BookmarkProxy::UPDATE_BOOKMARK_LIST, [this](const ZR::MVC::NotificationPtr&) { UpdateData(true); } } };
}

void BookMarkInfoListMediator::UpdateData(bool byNotification)
{
    auto view = View();
    auto marks = BookmarkProxy::Instance();
    if (!view || !marks)
        return;
    auto& source = marks->BookMarkList();
    // Sorts by falling id, so 3, 9, 5 becomes 9, 5, 3. A null mark counts as id 0, which keeps the
    // comparison valid for every pair.
    const auto newestFirst = [](const ZRClient::BookMarkPtr& a, const ZRClient::BookMarkPtr& b) { return (a ? a->id : 0) > (b ? b->id : 0); };
    BookMarkInfoList::Marks shown;
    if (view->tab == BookMarkType::ALL) {
        // source is a reference, so this tab reorders the proxy's own list; the other tabs filter
        // into a separate list and sort that.
        std::sort(source.begin(), source.end(), newestFirst);
        shown = source;
    } else {
        for (const auto& mark : source)
            if (mark && mark->type == view->tab)
                shown.push_back(mark);
        std::sort(shown.begin(), shown.end(), newestFirst);
    }
    // Only opening the page returns the list to its start; an update by notification leaves out
    // this reset so the player is not thrown back to the top.
    if (!byNotification)
        if (auto list = view->listView.Get())
            list->ResetPosition();
    view->initData(shown);
}
