/*
 * Forwards each window call to the core helper of the same name, using the paper of the window's
 * background.
 */
#include "ui/frame/WindowPaper.h"
#include "engine/ui/UITexture.h"
#include "ui/frame/ZRWindow.h"

namespace Utils {

namespace {
engine::UIWidget* PaperOf(const ZRWindow* window)
{
    if (!window)
        return nullptr;
    auto bg = window->bg.Get();
    return bg ? bg->paper.Get().get() : nullptr;
}
}

// PaperOf returns a UIWidget pointer, which selects the core overload, so these functions do not
// call themselves. A missing paper is passed on as null.
void setHNavigationWindowPaper(ZRWindow* window) { setHNavigationWindowPaper(PaperOf(window)); }
void resumeHNavigationWindowPaper(ZRWindow* window) { resumeHNavigationWindowPaper(PaperOf(window)); }
void setVNavigationWindowPaper(ZRWindow* window) { setVNavigationWindowPaper(PaperOf(window)); }
void resumeVNavigationWindowPaper(ZRWindow* window) { resumeVNavigationWindowPaper(PaperOf(window)); }
void ShowWindowPaper(ZRWindow* window) { ShowWindowPaper(PaperOf(window)); }
void HideWindowPaper(ZRWindow* window) { HideWindowPaper(PaperOf(window)); }

}
