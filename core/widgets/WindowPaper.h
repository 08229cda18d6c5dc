#pragma once

namespace engine {
class UIWidget;
}

// The background paper of navigation windows (ZRWindow.bg.paper, which the window
// passes in): the two window sizes 1000 x 556 and 1100 x 612 lose 50 in height under
// horizontal tabs and 135 in width beside vertical ones. Other sizes keep their size;
// the depth is set in any case. Nothing without a paper.
namespace Utils {

void setHNavigationWindowPaper(engine::UIWidget* paper);
void resumeHNavigationWindowPaper(engine::UIWidget* paper);
void setVNavigationWindowPaper(engine::UIWidget* paper);
void resumeVNavigationWindowPaper(engine::UIWidget* paper);
void ShowWindowPaper(engine::UIWidget* paper);
void HideWindowPaper(engine::UIWidget* paper);

}
