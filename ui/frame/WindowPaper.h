#pragma once
#include "core/widgets/WindowPaper.h"

class ZRWindow;

// The window-paper helpers for a window: they act on its background's paper, and do
// nothing for a null window or one without a paper.
namespace Utils {

void setHNavigationWindowPaper(ZRWindow* window);
void resumeHNavigationWindowPaper(ZRWindow* window);
void setVNavigationWindowPaper(ZRWindow* window);
void resumeVNavigationWindowPaper(ZRWindow* window);
void ShowWindowPaper(ZRWindow* window);
void HideWindowPaper(ZRWindow* window);

}
