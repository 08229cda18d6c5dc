/*
 * Resizes a window's paper by small lookup tables and sets its depth, or shows and hides it. One
 * dimension picks the rule and only the other is changed, so repeating a call gives the same size
 * and the resume call can still find the rule that the set call used.
 */
#include "core/widgets/WindowPaper.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace Utils {

namespace {

struct SizeRule {
    int from;
    int to;
};

// Height by width for horizontal tabs, width by height for vertical ones.
constexpr SizeRule kSetH[] = { { 1000, 506 }, { 1100, 562 } };
// Keyed by the same widths as kSetH: a paper of 1000 x 556 goes to 1000 x 506 and back to 556.
constexpr SizeRule kResumeH[] = { { 1000, 556 }, { 1100, 612 } };
// Keyed by full heights, so a paper already cut to 506 or 562 matches no vertical rule until its
// height is resumed.
constexpr SizeRule kSetV[] = { { 556, 865 }, { 612, 965 } };
constexpr SizeRule kResumeV[] = { { 556, 1000 }, { 612, 1100 } };

template <size_t N>
void ByWidth(engine::UIWidget* paper, const SizeRule (&rules)[N], int depth)
{
    if (paper == nullptr)
        return;
    for (const auto& r : rules)
        if (paper->Width() == r.from) {
            paper->SetHeight(r.to);
            break;
        }
    paper->SetDepth(depth);
}

template <size_t N>
void ByHeight(engine::UIWidget* paper, const SizeRule (&rules)[N], int depth)
{
    if (paper == nullptr)
        return;
    for (const auto& r : rules)
        if (paper->Height() == r.from) {
            paper->SetWidth(r.to);
            break;
        }
    paper->SetDepth(depth);
}

void SetActive(engine::UIWidget* paper, bool active)
{
    if (paper != nullptr && paper->Object() != nullptr)
        paper->Object()->SetActive(active);
}

}

void setHNavigationWindowPaper(engine::UIWidget* paper) { ByWidth(paper, kSetH, 10); }
void resumeHNavigationWindowPaper(engine::UIWidget* paper) { ByWidth(paper, kResumeH, 0); }
void setVNavigationWindowPaper(engine::UIWidget* paper) { ByHeight(paper, kSetV, 10); }
void resumeVNavigationWindowPaper(engine::UIWidget* paper) { ByHeight(paper, kResumeV, 0); }
void ShowWindowPaper(engine::UIWidget* paper) { SetActive(paper, true); }
void HideWindowPaper(engine::UIWidget* paper) { SetActive(paper, false); }

}
