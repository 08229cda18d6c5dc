/*
 * Runs one dialog window: shows its pages, keeps them loaded for reuse and handles back, close and
 * taps on the mask. Control enters at Show, which lets ShowContent hide the other pages and find
 * or load the wanted one, then asks the frame to make this window current. BackWindow enters
 * ShowContent again with the id popped from the page's history. The window needs its id and frame
 * set before Show, as page lookup and closing depend on them.
 */
#include "ui/frame/ZRWindow.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "ui/depth/WindowSubPanel.h"
#include "ui/frame/WindowMapping.h"
#include "ui/frame/ZRFrame.h"
#include "ui/screen/ZRScreen.h"
#include <stdexcept>

const engine::MethodTable& ZRWindow::Methods() const
{
    // Bound by the templates' close and back buttons.
    static const engine::MethodTable t
        = engine::MethodTable::Of<ZRWindow>(ZRUI::Methods(), { { "OnClose", &ZRWindow::OnClose }, { "OnBack", &ZRWindow::OnBack } });
    return t;
}

void ZRWindow::Show(const std::string& contentId, const std::any& data)
{
    if (isShow)
        return;
    ShowContent(contentId, data);
    auto f = frame.Get();
    // ShowContent closes the window when its first page cannot be loaded; going on would put up a
    // mask for a window that has left the frame.
    if (!f || !f->HasWindow(id))
        return;
    if (auto o = Object())
        o->SetActive(true);
    isShow = true;
    f->UpdateCurrentWindow(id);
    if (auto screen = f->screen.Get())
        screen->ShowMask(PanelDepth() - 2);
    f->AdjustChromeDepth4SpecialWindow();
}

std::shared_ptr<ZRContent> ZRWindow::LoadPage(const std::string& contentId)
{
    auto root = content.Get();
    auto prefabs = PrefabManager::Instance();
    if (!root || !prefabs) {
        ZRLog::PrintfError("ZRWindow: no page root or template library for \"" + contentId + "\"");
        return nullptr;
    }
    std::string path;
    try {
        path = prefabs->GetContentPath(contentId);
    } catch (const std::out_of_range&) {
        ZRLog::PrintfError("ZRWindow: no template for content \"" + contentId + "\"");
        return nullptr;
    }
    auto object = root->AddObject(path);
    if (!object)
        return nullptr;
    // A template without a page is built but neither stored nor shown.
    return object->GetComponent<ZRContent>();
}

void ZRWindow::ShowContent(const std::string& contentId, const std::any& data, bool isBack)
{
    const auto* list = WindowMapping::Find(id);
    if (!list) {
        ZRLog::PrintfWarning("contentId not registered in WindowMapping.windows");
        return;
    }
    // A content id outside this window's list stops here, before the page on show is hidden.
    int index = WindowMapping::IndexOf(*list, contentId);
    if (index < 0)
        return;
    // Read before loading: the first page shown gets no back button even at index 2, and the page
    // at index 0 never gets one.
    bool anyLoaded = !contents.empty();
    for (auto& [cid, page] : contents)
        if (cid != contentId && page && !page->IsDestroyed())
            page->Hide();
    if (auto h = head.Get()) {
        if (index != 0 && anyLoaded)
            h->ShowBackButton();
        else
            h->HideBackButton();
    }
    std::shared_ptr<ZRContent> shown;
    if (auto it = contents.find(contentId); it != contents.end() && it->second && !it->second->IsDestroyed()) {
        shown = it->second;
        shown->Show(data, isBack);
    } else {
        auto page = LoadPage(contentId);
        if (!page) {
            // A dialog that cannot show its page is closed rather than left empty.
            if (auto f = frame.Get(); f && f->HasWindow(id) && contents.empty())
                f->CloseWindow(id);
            return;
        }
        // Show resizes the window through this link, and page controllers reach the header through
        // it, so it is set first.
        page->window = std::static_pointer_cast<ZRWindow>(shared_from_this());
        page->Show(data, isBack);
        contents[contentId] = page;
        // A reused page skips this step: its panels were lifted when it was loaded.
        if (auto o = page->Object())
            UpdateWindowDepth(*o, *this);
        shown = page;
    }
    // The history goes on the page being shown: moving from A to B puts A on B's stack. Going back
    // pushes nothing, otherwise A would receive B and the back key would bounce between the two.
    if (!isBack && !currentContentId.empty() && currentContentId != contentId)
        shown->Push(currentContentId);
    currentContentId = contentId;
}

int ZRWindow::ContentCount() const
{
    auto page = getCurrentContent();
    return page && page->Count() > 0 ? 2 : 1;
}

void ZRWindow::OnClose()
{
    if (OnCustomCloseHandler)
        OnCustomCloseHandler();
    else
        CloseWindow();
}

void ZRWindow::OnBack()
{
    if (OnCustomBackHandler)
        OnCustomBackHandler();
    else
        BackWindow();
}

void ZRWindow::BackWindow()
{
    auto page = getCurrentContent();
    if (!page)
        return;
    auto previous = page->Pop();
    if (previous.empty())
        return;
    // The earlier page gets the data it was last shown with, or an empty value if it is not
    // loaded.
    auto it = contents.find(previous);
    std::any data = it != contents.end() && it->second ? it->second->Data() : std::any {};
    ShowContent(previous, data, true);
}

void ZRWindow::CloseWindow()
{
    // The frame hides the window as well; the Hide below covers a window that has no frame.
    if (auto f = frame.Get())
        f->CloseWindow(id);
    Hide();
}

void ZRWindow::SetSize(float width, float height)
{
    if (auto root = content.Get())
        root->SetSize(width, height);
}

void ZRWindow::AdjustSize(float width, float height)
{
    if (auto b = bg.Get())
        b->SetSize(width, height);
    if (auto h = head.Get())
        h->SetSize(width, height);
}

std::shared_ptr<ZRContent> ZRWindow::getCurrentContent() const
{
    auto it = contents.find(currentContentId);
    if (it == contents.end() || !it->second || it->second->IsDestroyed())
        return nullptr;
    return it->second;
}

void ZRWindow::RaiseOnTransitionComplete()
{
    if (auto o = Object())
        o->SendMessageUpwards("ZRWindowTransitionComplete");
}

int ZRWindow::PanelDepth() const
{
    // Without a panel the depth counts as 0, so a mask asked for at two below it goes to -2.
    auto p = panel.Get();
    return p ? p->Depth() : 0;
}

std::shared_ptr<WindowSubPanel> ZRWindow::getWindowSubPanel(engine::SceneObject& object)
{
    return object.GetOrAddComponent<WindowSubPanel>();
}

void ZRWindow::UpdateWindowDepth(engine::SceneObject& page, const ZRWindow& window)
{
    int base = window.PanelDepth();
    for (auto& p : page.GetComponentsInChildren<engine::UIPanel>(true)) {
        auto* o = p->Object();
        if (!o)
            continue;
        // An object that already has a record keeps it, and the record gets its panel before the
        // base depth.
        auto record = getWindowSubPanel(*o);
        record->Call(p);
        record->OnUpdate(base);
    }
}

void ZRWindow::Update()
{
    // A press on the mask closes only the current, shown window, and only while maskevent is on.
    if (!m_isCurrentWindow || !frame.Get() || !isShow || !maskevent)
        return;
    auto screen = ZRScreen::Instance();
    if (!screen || !screen->MaskPressedThisFrame())
        return;
    m_isCurrentWindow = false; // no second close from the same tap
    OnClose();
}
