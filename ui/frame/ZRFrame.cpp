/*
 * Keeps the open dialogs in opening order and moves the current flag, the screen mask and the
 * depth of the top and topright panels as dialogs come and go. OpenWindow builds and records a
 * window, which ZRWindow::Show then fills; CloseWindow takes it out and hands the screen to the
 * one below. windowLib and windowList hold the same ids and have to change together. OnBack works
 * on the current window and reports whether the key was used.
 */
#include "ui/frame/ZRFrame.h"
#include "content/LanguageManager.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/services/Service.h"
#include "ui/depth/UIWindow.h"
#include "ui/frame/IFTEProgress.h"
#include "ui/frame/IHudPopup.h"
#include "ui/frame/IWindowBackPanel.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/popup/QuickWindow.h"
#include "ui/popup/TopWindow.h"
#include "ui/screen/ZRScreen.h"
#include <algorithm>
#include <stdexcept>

const engine::MethodTable& ZRFrame::Methods() const
{
    // The names here are the strings passed to Invoke and SendMessageUpwards, so both sides have
    // to change together.
    static const engine::MethodTable t = engine::MethodTable::Of<ZRFrame>(ZRUI::Methods(),
        { { "InvokeUpdateCurrentWindow", &ZRFrame::InvokeUpdateCurrentWindow },
            { "ZRWindowTransitionComplete", &ZRFrame::ZRWindowTransitionComplete } });
    return t;
}

void ZRFrame::Awake()
{
    if (LanguageManager::isGameLangRTL())
        if (auto o = Object()) {
            // A negative x scale mirrors the whole frame for right-to-left languages; y and z keep
            // their values.
            auto s = o->LocalScale();
            o->SetLocalScale({ -1, s.y, s.z });
        }
}

bool ZRFrame::HasWindow(std::string_view id) const
{
    return GetWindow(id) != nullptr;
}

std::shared_ptr<ZRWindow> ZRFrame::GetWindow(std::string_view id) const
{
    for (auto& [key, window] : windowLib)
        if (key == id)
            return window;
    return nullptr;
}

std::shared_ptr<ZRWindow> ZRFrame::OpenWindow(const std::string& id, const std::string& styleId)
{
    // One window per id: an open one is returned as it is, and the styleId passed is not applied.
    if (auto open = GetWindow(id))
        return open;
    auto prefabs = PrefabManager::Instance();
    if (!prefabs) {
        ZRLog::PrintfError("ZRFrame: no template library to open \"" + id + "\"");
        return nullptr;
    }
    std::string path;
    try {
        path = prefabs->GetStylePath(styleId);
    } catch (const std::out_of_range&) {
        ZRLog::PrintfError("ZRFrame: no template for window style \"" + styleId + "\" of \"" + id + "\"");
        return nullptr;
    }
    auto object = AddObject(path);
    if (!object)
        return nullptr;
    auto window = object->GetComponent<ZRWindow>();
    if (!window) {
        ZRLog::PrintfError("ZRFrame: the template of style \"" + styleId + "\" has no window");
        engine::SceneObject::Destroy(object);
        return nullptr;
    }
    object->SetName(id); // dumps read the window id
    window->ChangeSkin(styleId);
    window->id = id;
    window->styleId = styleId;
    window->frame = std::static_pointer_cast<ZRFrame>(shared_from_this());
    windowLib.emplace_back(id, window);
    windowList.push_back(id);
    return window;
}

void ZRFrame::CloseWindow(const std::string& id)
{
    // This reference keeps the window alive to the end of the method. It matters because
    // ZRWindow::CloseWindow passes its own id member, which is still read after the window has
    // left both lists.
    auto window = GetWindow(id);
    if (!window)
        return;
    window->Hide();
    // A QuickWindow is hidden and leaves the lists, but its object is not destroyed here.
    if (!std::dynamic_pointer_cast<QuickWindow>(window) && window->ObjectPtr()) {
        // Out of the depth bands now, not when it is destroyed at the frame's end: the
        // windows above it move down before the mask is placed under the top one.
        if (auto bands = window->Object()->GetComponent<UIWindow>())
            bands->removeWindow();
        engine::SceneObject::Destroy(window->ObjectPtr());
    }
    std::erase_if(windowLib, [&](const auto& e) { return e.first == id; });
    std::erase(windowList, id);
    auto s = screen.Get();
    if (!windowList.empty()) {
        if (s)
            if (auto last = GetWindow(windowList.back()))
                s->ShowMask(last->PanelDepth() - 2);
        // The current flag moves 0.1 seconds later. The target is read from windowList at that
        // time, so windows opened or closed in between are taken into account.
        Invoke("InvokeUpdateCurrentWindow", 0.1f);
    } else if (s) {
        s->HideMask();
    }
    // Runs after the removal, so a handler that asks HasWindow for this id gets false.
    if (onCloseWindowHandler)
        onCloseWindowHandler(id);
    AdjustChromeDepth4SpecialWindow();
}

void ZRFrame::InvokeUpdateCurrentWindow()
{
    if (!windowList.empty())
        UpdateCurrentWindow(windowList.back());
}

void ZRFrame::UpdateCurrentWindow(const std::string& id)
{
    // Sets the flag on every window, so at most one is current; an id that is not open clears them
    // all.
    for (auto& [key, window] : windowLib)
        window->setIsCurrentWindow(key == id);
}

void ZRFrame::AdjustChromeDepth4SpecialWindow()
{
    auto setDepth = [this](int depth) {
        if (auto p = top.Get())
            p->SetDepth(depth);
        if (auto p = topright.Get())
            p->SetDepth(depth);
    };
    if (!windowList.empty()) {
        auto last = GetWindow(windowList.back());
        if (last && last->styleId == WindowStyle::POP_WINDOW) {
            // With the window's panel at depth 40 the chrome goes to 39, between the window and
            // its mask at 38.
            if (auto p = last->panel.Get())
                setDepth(p->Depth() - 1);
            return;
        }
    }
    setDepth(0);
}

bool ZRFrame::HaveOpenWindows() const
{
    // The quick window, the top window and two service popups are asked directly, so the answer
    // can be true while windowLib is empty.
    if (auto q = QuickWindow::instance.Get(); q && q->IsShowUI())
        return true;
    if (auto t = TopWindow::instance.Get(); t && t->IsShowUI())
        return true;
    if (auto list = Service<IResQuickGetListView>::Get(); list && list->isShowing())
        return true;
    if (auto levelup = Service<IPlayerLevelupView>::Get(); levelup && levelup->isShowing())
        return true;
    return !windowLib.empty();
}

void ZRFrame::CloseAllOpenWindows()
{
    if (!HaveOpenWindows())
        return;
    if (auto q = QuickWindow::instance.Get())
        q->Hide();
    if (auto t = TopWindow::instance.Get())
        t->Hide();
    if (auto list = Service<IResQuickGetListView>::Get())
        list->closeImmediately();
    if (auto levelup = Service<IPlayerLevelupView>::Get())
        levelup->closeImmediately();
    // CloseWindow erases from windowLib, so the ids are copied before the loop.
    std::vector<std::string> ids;
    for (auto& e : windowLib)
        ids.push_back(e.first);
    for (auto& id : ids)
        CloseWindow(id);
}

namespace {
// The panel of the page that the back key closes first, when it is open.
std::shared_ptr<IWindowBackPanel> OpenBackPanel(const ZRWindow& window)
{
    auto page = window.getCurrentContent();
    if (!page || !page->Object())
        return nullptr;
    auto panel = page->Object()->GetComponentInChildren<IWindowBackPanel>(true);
    return panel && panel->BackPanelOpen() ? panel : nullptr;
}
}

int ZRFrame::OnBack()
{
    // An unfinished FTE leaves the windows alone; the caller sees 3, as if nothing were open.
    if (auto fte = Service<IFTEProgress>::Get(); fte && !fte->FTEComplete())
        return 3;
    std::shared_ptr<ZRWindow> current;
    for (auto& [key, window] : windowLib)
        if (window->isCurrentWindow()) {
            current = window;
            break;
        }
    // A window closed a moment ago: the one now on top is current before its deferred
    // update, so the key reaches it rather than the quit prompt.
    if (!current && !windowList.empty()) {
        UpdateCurrentWindow(windowList.back());
        current = GetWindow(windowList.back());
    }
    if (!current)
        return 3;
    // The count is 1 when the current page has no history: page A alone closes the window, while B
    // reached from A goes back to A.
    if (current->ContentCount() == 1) {
        // These two dialogs may have a back panel open, and the key closes that before the dialog
        // itself.
        if (current->id == WindowID::MESSAGE_DIALOG || current->id == WindowID::PLAYER_INFO_VIEW_DIALOG)
            if (auto panel = OpenBackPanel(*current)) {
                panel->CloseBackPanel();
                return 2;
            }
        current->OnClose();
        return 1;
    }
    current->OnBack();
    return 2;
}

void ZRFrame::ZRWindowTransitionComplete()
{
    if (OnZRWindowTransitionComplete)
        OnZRWindowTransitionComplete();
}
