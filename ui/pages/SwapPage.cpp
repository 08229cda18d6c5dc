/*
 * Switches between pages by moving their contents in and out of view. A switch runs the base
 * container's part first, then closes the content still held in currentContent, and then takes up
 * and opens the new page's content. Closing works from the innermost nested swap page outwards,
 * opening from the outside inwards. The first page added goes through the same opening path.
 */
#include "ui/pages/SwapPage.h"
#include "ui/frame/ZRContent.h"
#include "ui/pages/PageErrors.h"

void SwapPage::AddPage(const PageId& id, const std::shared_ptr<engine::SceneObject>& content)
{
    ZRPageViewContainer::AddPage(id, std::nullopt, content);
}

void SwapPage::AddPageAt(int index, const PageId& id, const std::shared_ptr<engine::SceneObject>& content, const std::any& data)
{
    AddPageAt(index, id, std::nullopt, content, data);
}

void SwapPage::AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data)
{
    if (engine::IsNull(content))
        throw ArgumentError("content");
    auto self = ObjectPtr();
    // A content holding the swap page itself would show and close itself for ever.
    if (self && self->IsChildOf(*content))
        throw ArgumentError("content");
    // The base container gets empty data; the caller's data goes to OpenPageAt below if this is
    // the first page.
    ZRPageViewContainer::AddPageAt(index, id, title, content, {});
    if (self)
        content->SetParent(self, false);
    content->SetLocalPosition({ 0, 0, 0 });
    SetContentVisible(content, false);
    if (NumPages() == 1)
        OpenPageAt(0, data);
}

void SwapPage::OpenPageAt(int index, const std::any& data)
{
    // Asking for the page that is already open does nothing: its content is not shown again and
    // the new data is dropped.
    if (index == currentPageIndex)
        return;
    // Checked before anything changes, so a bad index leaves previousPageIndex too.
    CheckOpenIndex(index);
    previousPageIndex = currentPageIndex;
    ZRPageViewContainer::OpenPageAt(index, data);
    // Must come before currentContent is replaced, because closing acts on the content stored
    // there.
    CloseCurrentPage();
    currentContent = GetPageAt(index)->content.Get();
    OpenCurrentPage(data);
}

void SwapPage::RemovePageAt(int index)
{
    // Read before the base call, which may change currentPageIndex.
    const bool open = index == currentPageIndex;
    ZRPageViewContainer::RemovePageAt(index);
    // Keeps previousPageIndex on the same page: at 3, removing page 1 makes it 2, removing page 3
    // itself makes it -1, and removing page 5 leaves it at 3.
    if (index < previousPageIndex)
        --previousPageIndex;
    else if (index == previousPageIndex)
        previousPageIndex = -1;
    if (!open)
        return;
    CloseCurrentPage();
    currentContent = {};
}

void SwapPage::SetContentVisible(const std::shared_ptr<engine::SceneObject>& object, bool visible)
{
    if (engine::IsNull(object))
        return;
    object->SetLocalPosition(visible ? engine::Vector3 { 0, 0, 0 } : engine::Vector3 { 0, 10000, 0 });
}

// Does not clear currentContent, so callers replace or reset it afterwards. With no live content
// it returns without raising PreviousContentClosed.
void SwapPage::CloseCurrentPage()
{
    auto content = currentContent.Get();
    if (!content)
        return;
    if (auto inner = CurrentContentChildSwapPage())
        inner->CloseCurrentPage();
    // Two pages may share one content: switching between them leaves it in view.
    const bool openPageShowsIt = currentPageIndex >= 0 && currentPageIndex < NumPages() && GetPageAt(currentPageIndex)->content.Get() == content;
    if (!openPageShowsIt)
        SetContentVisible(content, false);
    if (auto page = content->GetComponent<ZRContent>())
        page->Hide();
    PreviousContentClosed(*this);
}

void SwapPage::OpenCurrentPage(const std::any& data)
{
    std::shared_ptr<SwapPage> held; // the inner swap pages, while their turn lasts
    SwapPage* swap = this;
    std::any pageData = data;
    while (swap) {
        auto content = swap->currentContent.Get();
        if (!content)
            return;
        SetContentVisible(content, true);
        if (auto page = content->GetComponent<ZRContent>())
            page->Show(pageData, false);
        // The raw pointer used on the next turn stays valid because held owns the inner page; the
        // old one is released after its child has been looked up.
        held = swap->CurrentContentChildSwapPage();
        swap = held.get();
        pageData.reset(); // inner pages get no data
    }
}

void SwapPage::OpenPreviousPage()
{
    // Opening records the page being left, so repeated calls alternate: after going from 0 to 2,
    // the first call opens 0 and the next one 2.
    OpenPageAt(previousPageIndex, {});
}

std::shared_ptr<ZRContent> SwapPage::CurrentUIPageContent() const
{
    auto content = currentContent.Get();
    return content ? content->GetComponent<ZRContent>() : nullptr;
}

std::shared_ptr<SwapPage> SwapPage::CurrentContentChildSwapPage() const
{
    auto content = currentContent.Get();
    if (!content)
        return nullptr;
    auto inner = FindChildComponent<SwapPage>(*content);
    // The search can reach this same component, and returning it would make closing recurse into
    // itself and opening loop without end.
    return inner.get() == this ? nullptr : inner;
}
