/*
 * Connects a page's create and back events to virtual handlers and gives the controller access to
 * the window's header. OnRegister has to run before the page raises its events, and OnRemove
 * undoes it. Header calls do nothing while the page, its window or the head is missing.
 */
#include "ui/frame/ZRContentMediator.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRWindow.h"

ZRContentMediator::ZRContentMediator(std::string_view mediatorName, const std::shared_ptr<ZRContent>& page)
    : Mediator(mediatorName, page), m_page(page)
{
}

void ZRContentMediator::OnRegister()
{
    auto page = Page();
    if (!page)
        return;
    m_createId = page->AddOnCreate([this](const std::any& data) { OnCreate(data); });
    m_backId = page->AddOnBack([this](const std::any& data) { OnBack(data); });
}

void ZRContentMediator::OnRemove()
{
    // The handlers capture this, so they must leave the page before the mediator goes.
    if (auto page = Page()) {
        page->RemoveOnCreate(m_createId);
        page->RemoveOnBack(m_backId);
    }
}

std::shared_ptr<ZRHead> ZRContentMediator::Head() const
{
    auto page = Page();
    auto window = page ? page->window.Get() : nullptr;
    return window ? window->head.Get() : nullptr;
}

void ZRContentMediator::SetTitle(const std::string& title)
{
    if (auto h = Head())
        h->setTitle(title);
}

std::shared_ptr<engine::UILabel> ZRContentMediator::getTitleLabel() const
{
    auto h = Head();
    return h ? h->lblTitle.Get() : nullptr;
}

void ZRContentMediator::HideHeader()
{
    if (auto h = Head())
        h->Hide();
}
