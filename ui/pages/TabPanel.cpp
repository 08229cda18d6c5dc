/*
 * Forwards adding, opening and removing of pages to the tab bar and the swap page, so that one
 * index can stand for the same page in all three. A tap comes in through the bar's ToggleSelected
 * event and goes through OpenPageAt like any other open. The panel's own list is changed first,
 * because its checks throw before the bar or the swap page is touched.
 */
#include "ui/pages/TabPanel.h"
#include "ui/pages/PageErrors.h"

void TabPanel::Awake()
{
    auto bar = tab.Get();
    if (!bar)
        return;
    // Weak, so the bar's event does not keep the panel alive.
    engine::Weak<TabPanel> self(std::static_pointer_cast<TabPanel>(shared_from_this()));
    m_toggleToken = bar->ToggleSelected.Add([self](int index, const PageId& id) {
        if (auto panel = self.Get())
            panel->Tab_ToggleSelected(index, id);
    });
}

void TabPanel::OnDestroy()
{
    if (auto bar = tab.Get())
        bar->ToggleSelected.Remove(m_toggleToken);
}

void TabPanel::Tab_ToggleSelected(int index, const PageId&)
{
    OpenPageAt(index, {});
}

void TabPanel::AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data)
{
    if (!title)
        throw ArgumentError("title");
    if (engine::IsNull(content))
        throw ArgumentError("content");
    ZRPageViewContainer::AddPageAt(index, id, title, content, {});
    // The bar gets the title without content, the swap page the content and data without title.
    if (auto bar = tab.Get())
        bar->AddPageAt(index, id, title, nullptr, {});
    if (auto swap = page.Get())
        swap->AddPageAt(index, id, std::nullopt, content, data);
    // Also true for the first page added after all were removed.
    if (NumPages() == 1)
        OpenPageAt(0, {});
}

void TabPanel::OpenPageAt(int index, const std::any& data)
{
    // PageOpened fires in here, before the bar and the swap page follow; TabPageOpenHandler fires
    // after both.
    ZRPageViewContainer::OpenPageAt(index, data);
    if (auto bar = tab.Get())
        bar->OpenPageAt(index, data);
    if (auto swap = page.Get())
        swap->OpenPageAt(index, data);
    TabPageOpenHandler(index);
}

void TabPanel::RemovePageAt(int index)
{
    ZRPageViewContainer::RemovePageAt(index);
    if (auto bar = tab.Get())
        bar->RemovePageAt(index);
    if (auto swap = page.Get())
        swap->RemovePageAt(index);
}

void TabPanel::DrawLayout()
{
    if (auto bar = tab.Get())
        bar->DrawLayout();
}

void TabPanel::setTitle(const PageId& id, const std::string& title)
{
    GetPageByID(id)->title = title;
    if (auto bar = tab.Get())
        if (auto button = bar->GetTabById(id))
            if (auto label = button->lblTitle.Get())
                label->SetText(title);
}
