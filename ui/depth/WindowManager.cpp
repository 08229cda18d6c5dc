/*
 * Gives each open window a depth band from its place in a list, and puts foreground objects on the
 * band after the last window. AddWindow appends and places one window; RemoveWindow takes one out
 * and renumbers the later ones through UpdateWindows. UIWindow calls these and gets its position
 * and depth back through UpdatePos.
 */
#include "ui/depth/WindowManager.h"
#include "engine/ui/UIPanel.h"
#include "ui/depth/UIWindow.h"
#include <stdexcept>

std::shared_ptr<WindowManager> WindowManager::Instance()
{
    auto live = instance.Get();
    if (!live)
        throw std::runtime_error("you should put it on gameobject in scene!");
    return live;
}

void WindowManager::Awake()
{
    if (instance.Get() && instance.Get().get() != this) {
        engine::SceneObject::Destroy(ObjectPtr());
        return;
    }
    instance = std::static_pointer_cast<WindowManager>(shared_from_this());
    engine::SceneObject::DontDestroyOnLoad(ObjectPtr());
}

namespace {
void SetRootDepth(engine::SceneObject& object, int depth)
{
    if (auto panel = object.GetComponent<engine::UIPanel>())
        panel->SetDepth(depth);
}
}

void WindowManager::AddWindow(const std::shared_ptr<engine::SceneObject>& window)
{
    if (!window)
        return;
    int n = static_cast<int>(_windows.size());
    int depth = BandDepth(n);
    SetRootDepth(*window, depth);
    _windows.emplace_back(window);
    if (auto w = window->GetComponent<UIWindow>())
        w->UpdatePos(n, depth);
    UpdateForegroundLayer();
}

void WindowManager::RemoveWindow(int position)
{
    if (position < 0 || position >= static_cast<int>(_windows.size()))
        return;
    _windows.erase(_windows.begin() + position);
    // Later windows must learn their new positions, since UIWindow removes itself by the number
    // UpdatePos stored: when 1 is removed from 0 to 3, the old 2 and 3 become 1 and 2.
    UpdateWindows(position);
}

void WindowManager::UpdateWindows(int startAt)
{
    for (int i = std::max(startAt, 0); i < static_cast<int>(_windows.size()); ++i) {
        auto o = _windows[i].Get();
        // A destroyed window still in the list holds its slot, so the others keep their numbers.
        if (!o)
            continue;
        int depth = BandDepth(i);
        SetRootDepth(*o, depth);
        if (auto w = o->GetComponent<UIWindow>())
            w->UpdatePos(i, depth);
    }
}

void WindowManager::AddForegroundLayer(const std::shared_ptr<engine::SceneObject>& object)
{
    if (!object)
        return;
    _foregroundLayer.emplace_back(object);
    UpdateForegroundLayer();
}

void WindowManager::UpdateForegroundLayer()
{
    int n = static_cast<int>(_windows.size());
    // Raised only past the count it was raised for; never lowered.
    if (_fMin >= n || _foregroundLayer.empty())
        return;
    // Window positions run from 0 to n - 1, so n is the first band no window uses.
    int depth = BandDepth(n);
    for (size_t i = 0; i < _foregroundLayer.size(); ++i) {
        auto o = _foregroundLayer[i].Get();
        if (!o)
            break;
        SetRootDepth(*o, depth);
        if (auto w = o->GetComponent<UIWindow>())
            w->UpdatePos(static_cast<int>(i), depth);
    }
    // After a raise at 3 windows, closing one and opening another changes nothing here; a fourth
    // window raises the layer again.
    _fMin = n;
}
