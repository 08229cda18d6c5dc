/*
 * Runs a dialog page through being shown, fitted and hidden, and tells subscribers whether it was
 * opened or returned to. Show stores the data, activates the object, raises the create or the back
 * list, and then fits the window to the page's layout. Both subscriber lists draw their ids from
 * one counter, so an id is unique across them.
 */
#include "ui/frame/ZRContent.h"
#include "core/services/IContentLayout.h"
#include "ui/frame/ZRWindow.h"
#include <algorithm>

int ZRContent::AddOnCreate(DataHandler handler)
{
    m_onCreate.push_back({ m_nextId, std::move(handler) });
    return m_nextId++;
}

int ZRContent::AddOnBack(DataHandler handler)
{
    m_onBack.push_back({ m_nextId, std::move(handler) });
    return m_nextId++;
}

void ZRContent::RemoveOnCreate(int id)
{
    std::erase_if(m_onCreate, [id](const Subscriber& s) { return s.id == id; });
}

void ZRContent::RemoveOnBack(int id)
{
    std::erase_if(m_onBack, [id](const Subscriber& s) { return s.id == id; });
}

void ZRContent::Raise(const std::vector<Subscriber>& list, const std::any& data)
{
    // A handler may unsubscribe while it runs.
    auto copy = list;
    for (auto& s : copy)
        if (s.handler)
            s.handler(data);
}

void ZRContent::Show(const std::any& data, bool isBack)
{
    m_data = data;
    if (auto o = Object())
        o->SetActive(true); // registers the page's controller before the events
    Raise(isBack ? m_onBack : m_onCreate, data);
    ResizeWindow();
    AfterResizeWindow();
}

void ZRContent::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
}

std::string ZRContent::Pop()
{
    if (m_stack.empty())
        return {};
    auto id = m_stack.back();
    m_stack.pop_back();
    return id;
}

void ZRContent::SetSize(float width, float height)
{
    if (auto o = Object()) {
        auto p = o->LocalPosition();
        // Moves the page root by half the size: with offset 10, a size of 800 by 600 gives x -400
        // and y 290, and z stays as it was.
        o->SetLocalPosition({ -width * 0.5f, height * 0.5f - offset, p.z });
    }
}

void ZRContent::ResizeWindow()
{
    auto o = Object();
    auto w = window.Get();
    if (!o || !w)
        return;
    // A page without a layout component leaves the window's size as it was.
    if (auto layout = o->GetComponent<IContentLayout>())
        w->SetSize(static_cast<float>(layout->LayoutWidth()), static_cast<float>(layout->LayoutHeight()));
}
