/*
 * Remembers a panel's depth as an offset and adds it to every base passed later.
 */
#include "ui/depth/WindowSubPanel.h"

void WindowSubPanel::Call(const std::shared_ptr<engine::UIPanel>& panel)
{
    _myPanel = panel;
    _subDepth = panel ? panel->Depth() : 0;
}

void WindowSubPanel::OnUpdate(int newDepth)
{
    if (auto p = _myPanel.Get())
        p->SetDepth(newDepth + _subDepth);
}
