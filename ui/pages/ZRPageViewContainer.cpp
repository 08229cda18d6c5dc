/*
 * Keeps the page list and the index of the open page, -1 for none. Operations by id look up the
 * index and go through the virtual methods that take one, so overrides in derived containers see
 * those calls too. Adding, opening and removing check their arguments before they touch anything,
 * and a page added or removed before the open one also moves currentPageIndex, so that it stays on
 * the same page.
 */
#include "ui/pages/ZRPageViewContainer.h"
#include "ui/pages/PageErrors.h"

void ZRPageViewContainer::Awake()
{
    SetSize({ 800, 400 });
}

void ZRPageViewContainer::AddPage(const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content)
{
    AddPageAt(NumPages(), id, title, content, {});
}

void ZRPageViewContainer::AddPageWithData(const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data)
{
    AddPageAt(NumPages(), id, title, content, data);
}

void ZRPageViewContainer::AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any&)
{
    // Pages without id pass this check, so there can be several.
    if (ContainsPage(id))
        throw ArgumentError("repate page", "id");
    // An index equal to NumPages() appends.
    if (index < 0 || index > NumPages())
        throw ArgumentOutOfRangeError("must grater than 0", "index");
    auto page = std::make_shared<ZRPageView>();
    page->id = id;
    page->title = title;
    page->content = content;
    pages.insert(pages.begin() + index, std::move(page));
    // With page 2 open, an insert at 1 or 2 pushes it to 3, while an insert at 3 leaves it. At -1
    // nothing moves, as index is at least 0.
    if (currentPageIndex >= index)
        ++currentPageIndex;
}

void ZRPageViewContainer::CheckOpenIndex(int index) const
{
    if (index < 0 || index >= NumPages())
        throw ArgumentOutOfRangeError("out of range", "id");
}

void ZRPageViewContainer::OpenPageAt(int index, const std::any&)
{
    CheckOpenIndex(index);
    if (index == currentPageIndex)
        return;
    // Set before the event, so a listener that asks for the current page gets the new one.
    currentPageIndex = index;
    PageOpened(index, pages[static_cast<size_t>(index)]->id);
}

void ZRPageViewContainer::OpenPage(const PageId& id, const std::any& data)
{
    OpenPageAt(GetPageIndex(id), data);
}

void ZRPageViewContainer::RemovePageAt(int index)
{
    if (index < 0 || index >= NumPages())
        throw ArgumentOutOfRangeError("out of range", "index:" + std::to_string(index));
    pages.erase(pages.begin() + index);
    // The open page removed, none is open: an index left on the page after it, or on the
    // new last one, would name a page nobody opened, and a tap on that page would do nothing.
    if (index < currentPageIndex)
        --currentPageIndex;
    else if (index == currentPageIndex)
        currentPageIndex = -1;
}

void ZRPageViewContainer::RemovePage(const PageId& id)
{
    const int index = FindPage(id);
    if (index < 0)
        throw ArgumentError("id not found");
    RemovePageAt(index);
}

int ZRPageViewContainer::FindPage(const PageId& id) const
{
    // Two missing ids compare equal, while a missing id and an empty text do not.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->id == id)
            return static_cast<int>(i);
    return -1;
}

int ZRPageViewContainer::GetPageIndex(const PageId& id) const
{
    const int index = FindPage(id);
    if (index < 0)
        throw ArgumentError("page not found", "id");
    return index;
}

const std::shared_ptr<ZRPageView>& ZRPageViewContainer::GetPageAt(int index) const
{
    if (index < 0 || index >= NumPages())
        throw ArgumentOutOfRangeError("out of range", "index");
    // The reference points into the list and must not be used after pages are added or removed.
    return pages[static_cast<size_t>(index)];
}

const std::shared_ptr<ZRPageView>& ZRPageViewContainer::GetPageByID(const PageId& id) const
{
    const int index = FindPage(id);
    if (index < 0)
        throw ArgumentError("id not found", "id");
    return pages[static_cast<size_t>(index)];
}

bool ZRPageViewContainer::ContainsPage(const PageId& id) const
{
    // The id is tested first because FindPage would match a missing id with a page that has none.
    return id && FindPage(id) >= 0;
}

ZRPageViewContainer::PageId ZRPageViewContainer::CurrentPageID() const
{
    // An open page without id gives the same result; CurrentPageIndex() tells the two apart.
    if (currentPageIndex == -1)
        return std::nullopt;
    return GetPageAt(currentPageIndex)->id;
}
