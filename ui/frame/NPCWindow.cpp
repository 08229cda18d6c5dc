/*
 * Sizes the title background to its label plus a fixed margin.
 */
#include "ui/frame/NPCWindow.h"

void NPCWindow::Start()
{
    auto bg = titleBg.Get();
    auto label = titleLabel.Get();
    if (bg && label)
        bg->SetWidth(label->Width() + TITLE_MARGIN);
}
