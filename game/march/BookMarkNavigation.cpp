/*
 * Runs the bookmark dialog, in which four tabs share one list page. On creation the mediator asks
 * the proxy for the full list, and the reply builds the tabs. BuildTabs makes the page, hangs it
 * on each tab and routes the panel's toggles to this view. After that a tab change only rewrites
 * the page's kind and opens the page at the new index. OnDestroy drops the route and destroys the
 * shared page.
 */
#include "game/march/BookMarkNavigation.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "game/march/BookMarkInfoList.h"
#include "game/march/BookmarkProxy.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowPage.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<BookMarkNavigation, BookMarkNavigationMediator>();

// The pages in order, by their kind's enumeration name.
constexpr std::pair<std::string_view, BookMarkType> PAGES[] {
    { "ALL", BookMarkType::ALL }, { "FAVORITE", BookMarkType::FAVORITE }, { "FRIEND", BookMarkType::FRIEND }, { "ENEMIES", BookMarkType::ENEMIES }
};

std::string Title(BookMarkType type) { return ZR::Translate("common." + BookMarkTypeStem(type)); }

}

void BookMarkNavigation::BuildTabs()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel || bookMarkInfo.Get())
        return;
    auto object = AddWindowPage(panel, FrameTemplates::ContentPath(LIST_CONTENT_ID), window, std::string(PAGES[0].first), Title(PAGES[0].second),
        "BookMarkNavigation", [](engine::SceneObject& o) {
            if (auto list = o.GetComponent<BookMarkInfoList>())
                list->tab = BookMarkType::ALL;
        });
    auto list = object ? object->GetComponent<BookMarkInfoList>() : nullptr;
    if (!list)
        return;
    bookMarkInfo = list;
    // Starts at 1 because AddWindowPage made the first tab; the other three get the same object,
    // so no second list is created.
    for (size_t i = 1; i < std::size(PAGES); ++i)
        panel->AddPage(std::string(PAGES[i].first), Title(PAGES[i].second), object);
    // Each page added puts its content out of view; the first page shows this one.
    object->SetLocalPosition({ 0, 0, 0 });
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(0);
    panel->DrawLayout();
    m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<BookMarkNavigation>(shared_from_this()));
    if (auto w = window.Get())
        ZRWindow::UpdateWindowDepth(*panel->Object(), *w);
    // The first tab is already showing, so a toggle to index 0 returns early until another tab has
    // been chosen.
    currentIndex = 0;
}

void BookMarkNavigation::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id)
{
    auto panel = tabPage.Get();
    if (index == currentIndex || !panel || index < 0 || index >= panel->NumPages())
        return;
    currentIndex = index;
    // The kind is set before the page opens, so that whatever opening sets off reads the new one.
    // The id is the name given to AddPage: index 2 carries "FRIEND" and gives
    // BookMarkType::FRIEND, while a missing id gives ALL.
    if (auto list = bookMarkInfo.Get())
        list->tab = BookMarkTypeByName(id.value_or(""));
    panel->OpenPageAt(index, {});
}

void BookMarkNavigation::OnDisable()
{
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void BookMarkNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get())
        panel->DropRoute(m_toggleToken);
    m_toggleToken = 0;
    if (auto list = bookMarkInfo.Get(); list && list->Object())
        engine::SceneObject::Destroy(list->ObjectPtr());
    ZRContent::OnDestroy();
}

void BookMarkNavigationMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.bookmark"));
    auto marks = BookmarkProxy::Instance();
    if (!marks)
        return;
    // The reply can come after the dialog has closed, so the callback holds only a weak reference
    // and checks it; a strong one would keep the view alive until then.
    const auto weak = m_view;
    marks->GetBookMarkList(
        [weak] {
            auto view = weak.Get();
            if (!view || view->IsDestroyed())
                return;
            view->BuildTabs();
            if (auto w = view->window.Get())
                Utils::setHNavigationWindowPaper(w.get());
        },
        true);
}
