#include "ui/depth/UIWindow.h"
#include "engine/ui/UIPanel.h"
#include "ui/depth/WindowManager.h"
#include <algorithm>

void UIWindow::Awake()
{
    // Throws when the first scene has no manager: the template needs one.
    auto manager = WindowManager::Instance();
    _winManagerGO = manager->ObjectPtr();
    StartUp();
}

void UIWindow::StartUp()
{
    auto go = _winManagerGO.Get();
    auto self = Object();
    if (!go || !self)
        return;
    for (auto& panel : self->GetComponentsInChildren<engine::UIPanel>(true)) {
        auto* o = panel->Object();
        if (!o)
            continue;
        auto record = getWindowSubPanel(*o);
        record->Call(panel);
        _subpanels.push_back(record);
    }
    _winManager = go->GetComponent<WindowManager>();
    m_started = true;
    if (_foregroundLayer)
        Foreground();
    else
        addWindow();
}

void UIWindow::Foreground()
{
    if (auto m = _winManager.Get())
        m->AddForegroundLayer(ObjectPtr());
}

void UIWindow::addWindow()
{
    auto m = _winManager.Get();
    if (isAddWindow || !m)
        return;
    m->AddWindow(ObjectPtr());
    isAddWindow = true;
}

void UIWindow::removeWindow()
{
    auto m = _winManager.Get();
    if (!isAddWindow || !m)
        return;
    m->RemoveWindow(_winPos);
    isAddWindow = false;
}

void UIWindow::OnEnable()
{
    if (m_started && !_foregroundLayer)
        addWindow();
}

void UIWindow::OnDisable()
{
    if (!_foregroundLayer)
        removeWindow();
}

void UIWindow::UpdatePos(int position, int depth)
{
    _winPos = position;
    for (auto& sub : _subpanels)
        if (sub && !sub->IsDestroyed())
            sub->OnUpdate(depth);
    // The pages loaded since it woke, and the rows made in them, were placed on the band the
    // window had then: they move with it, or a window left on top of them lies below them.
    if (auto* self = Object(); self && m_bandDepth && *m_bandDepth != depth) {
        const int shift = depth - *m_bandDepth;
        for (auto& panel : self->GetComponentsInChildren<engine::UIPanel>(true)) {
            const bool recorded = std::any_of(_subpanels.begin(), _subpanels.end(), [&](const auto& sub) { return sub && sub->_myPanel.Get() == panel; });
            if (!recorded)
                panel->SetDepth(panel->Depth() + shift);
        }
    }
    m_bandDepth = depth;
}

std::shared_ptr<WindowSubPanel> UIWindow::getWindowSubPanel(engine::SceneObject& object)
{
    return object.GetOrAddComponent<WindowSubPanel>();
}
