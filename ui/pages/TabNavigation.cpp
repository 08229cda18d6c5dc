/*
 * Keeps a row or column of tab buttons in step with the container's pages. AddPageAt copies the
 * template, inserts the copy at the page's index and lays the bar out again. A tap goes from the
 * copy's click trigger to OnButtonClicked, which raises ToggleSelected; the toggles, colours and
 * depths change only once OpenPageAt is called from outside. currentId holds the tab last tapped
 * or opened, and overlayDepth carries the depth from one StyleUnselected call to the next, so it
 * must be reset before each side of the selected tab.
 */
#include "ui/pages/TabNavigation.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIEventTrigger.h"
#include "ui/pages/PageErrors.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr int kDarkBackgrounds = 5;
constexpr int kSelectedFontSize = 28;
constexpr int kUnselectedFontSize = 20;
constexpr int kSelectedBackgroundDepth = 10;
constexpr int kSelectedTitleDepth = 12;
constexpr int kNearestUnselectedDepth = 9;

struct TitleColors {
    engine::Color selectText, selectEffect, unselectText, unselectEffect;
};

// By colour style 1 and 2; any other style keeps the label's colours.
constexpr std::array<TitleColors, 2> kTitleColors { {
    { TabNavigation::COLOR_SELECT_TEXT_1, TabNavigation::COLOR_SELECT_EFFECT_1, TabNavigation::COLOR_UNSELECT_TEXT_1, TabNavigation::COLOR_UNSELECT_EFFECT_1 },
    { TabNavigation::COLOR_SELECT_TEXT_2, TabNavigation::COLOR_SELECT_EFFECT_2, TabNavigation::COLOR_UNSELECT_TEXT_2, TabNavigation::COLOR_UNSELECT_EFFECT_2 },
} };

const TitleColors* ColorsOf(int colorType)
{
    return colorType == 1 || colorType == 2 ? &kTitleColors[static_cast<size_t>(colorType - 1)] : nullptr;
}

// The centre is where TabButton::SetWidth last placed the title, so it serves as the title's home
// position. Without a collider it is the origin.
engine::Vector3 ColliderCentre(const TabButton& tab)
{
    auto* o = tab.Object();
    auto collider = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
    return collider ? collider->Center() : engine::Vector3 {};
}

void SetDepths(TabButton& tab, int background, int active, int title)
{
    if (auto bg = tab.checkSprite.Get())
        bg->SetDepth(background);
    if (auto sprite = tab.ActiveSprite())
        sprite->SetDepth(active);
    if (auto label = tab.lblTitle.Get())
        label->SetDepth(title);
    // A row's badge is placed by the title's x and width, so this follows the title's move and
    // font change.
    tab.setFlagPosition();
}

void PlaceTitle(TabButton& tab, engine::Vector3 position)
{
    if (auto label = tab.lblTitle.Get(); label && label->Object())
        label->Object()->SetLocalPosition(position);
}

}

void TabNavigation::Awake()
{
    // Flags set before this runs are overwritten.
    isOverlay = true;
    isCenter = false;
    isScale = true;
    isHorizontal = true;
    isColor = true;
    isUnselectDown = true;
    colorType = 1;
    if (auto t = tabTemplate.Get(); t && t->Object())
        t->Object()->SetActive(false);
}

void TabNavigation::setTabButtonWidth(int width)
{
    if (auto t = tabTemplate.Get())
        t->SetWidth(width);
}

void TabNavigation::setTabButtonHeight(int height)
{
    if (auto t = tabTemplate.Get())
        t->SetHeight(height);
}

void TabNavigation::AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any&)
{
    // Checked before the base call, so that a missing title leaves the page list untouched.
    if (!title)
        throw ArgumentNullError("title");
    ZRPageViewContainer::AddPageAt(index, id, title, content, {});

    auto tmpl = tabTemplate.Get();
    auto self = ObjectPtr();
    if (!tmpl || !tmpl->Object() || !self) {
        DrawLayout();
        return;
    }
    // Under the bar with the template's local scale.
    auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), self);
    copy->SetActive(true);
    copy->SetLocalRotation({});
    auto tab = copy->GetComponent<TabButton>();
    if (!tab) {
        engine::SceneObject::DestroyImmediate(copy);
        DrawLayout();
        return;
    }
    if (auto label = tab->lblTitle.Get())
        label->SetText(*title);
    if (auto t = tab->toggle.Get()) {
        t->SetValue(false);
        t->Group = 1;
    }
    tab->isOverlay = isOverlay;
    tab->isHorizontal = isHorizontal;
    tab->SetHeight(Height);

    // A page added without a usable template has no tab, so tabs can be shorter than the page
    // list; the index is capped at its end.
    tabs.insert(tabs.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(tabs.size())), tab);
    if (id)
        tabLib.emplace(*id, tab);

    auto trigger = copy->GetOrAddComponent<engine::UIEventTrigger>();
    // Weak references, so the trigger keeps neither the bar nor the tab alive. The index is not
    // captured because adding and removing pages shifts it; OnButtonClicked looks it up at the
    // tap.
    engine::Weak<engine::SceneObject> clicked(copy);
    engine::Weak<TabNavigation> bar(std::static_pointer_cast<TabNavigation>(shared_from_this()));
    engine::EventDelegate::Add(trigger->OnClick, [clicked, bar] {
        if (auto b = bar.Get())
            b->OnButtonClicked(clicked.Get());
    });
    DrawLayout();
}

void TabNavigation::RemovePageAt(int index)
{
    // The id is read first, as the page is gone after the base call. A bad index gives no id here,
    // and the base call then throws before anything changes.
    const PageId id = index >= 0 && index < NumPages() ? GetPageAt(index)->id : std::nullopt;
    ZRPageViewContainer::RemovePageAt(index);
    // The tapped tab follows the pages, so that the tab now at a removed open one's place
    // takes its tap.
    if (index < currentId)
        --currentId;
    else if (index == currentId)
        currentId = -1;
    if (index < static_cast<int>(tabs.size())) {
        auto tab = tabs[static_cast<size_t>(index)];
        tabs.erase(tabs.begin() + index);
        if (id)
            if (auto it = tabLib.find(*id); it != tabLib.end() && it->second == tab)
                tabLib.erase(it);
        engine::SceneObject::Destroy(tab->ObjectPtr());
    }
    DrawLayout();
}

void TabNavigation::OpenPageAt(int index, const std::any& data)
{
    // Throws on a bad index before any toggle changes. PageOpened listeners run inside this call,
    // while the toggles have not followed yet.
    ZRPageViewContainer::OpenPageAt(index, data);
    for (auto& tab : tabs)
        if (auto t = tab->toggle.Get())
            t->SetValue(false);
    if (index < static_cast<int>(tabs.size()))
        if (auto t = tabs[static_cast<size_t>(index)]->toggle.Get())
            t->SetValue(true);
    setColorButtonColor(index);
    currentId = index;
}

void TabNavigation::DrawLayout()
{
    // DrawHorizontal divides by the number of tabs and reads the first one, so an empty bar must
    // stop here.
    if (NumPages() == 0 || tabs.empty())
        return;
    if (isHorizontal)
        DrawHorizontal();
    else
        DrawVertical();
}

void TabNavigation::DrawHorizontal()
{
    const int n = static_cast<int>(tabs.size());
    const int overlap = TabButton::BLANK_LEFT + TabButton::BLANK_RIGHT;
    // With a Width of 1000 and 4 overlaid tabs: (1000 - 272 + 68) / 4 + 68 = 267. The tabs then
    // start 199 apart, so neighbours overlap by 68.
    const int base = isOverlay ? (Width - overlap * n + overlap) / n + overlap : Width / n;
    // Scaling caps a tab at a third of the bar, so two overlaid tabs on 1000 take 333 and not 534.
    // Without scaling the first tab's width is used for all.
    const int tabWidth = isScale ? std::min(base, Width / 3) : tabs.front()->Width();
    float x = isCenter ? static_cast<float>((Width - tabWidth * n) >> 1) : (isOverlay ? 0.7f : 0.f);
    for (auto& tab : tabs) {
        tab->SetWidth(tabWidth);
        if (auto* o = tab->Object())
            o->SetLocalPosition({ x, 0, 0 });
        x += static_cast<float>(isOverlay ? tab->OverlayWidth() : tabWidth);
    }
}

void TabNavigation::DrawVertical()
{
    auto tmpl = tabTemplate.Get();
    const int h = tmpl ? tmpl->Height() : 0;
    const int w = tmpl ? tmpl->Width() : 0;
    const int n = static_cast<int>(tabs.size());
    int y = isCenter ? (Height - h * n) >> 1 : 0;
    for (auto& tab : tabs) {
        // Height before width, because SetWidth places the title and the collider by the height.
        tab->SetHeight(h);
        tab->SetWidth(w);
        if (auto* o = tab->Object())
            o->SetLocalPosition({ 0, static_cast<float>(y), 0 });
        y -= isOverlay ? tab->Height() - TabButton::BLANK_V : h;
    }
}

void TabNavigation::setColorButtonColor(int index)
{
    if (!isColor || NumPages() <= 1 || index < 0 || index >= static_cast<int>(tabs.size()))
        return;
    TabButton& selected = *tabs[static_cast<size_t>(index)];
    if (auto label = selected.lblTitle.Get()) {
        if (const TitleColors* colors = ColorsOf(colorType)) {
            label->SetColor(colors->selectText);
            label->SetEffectColor(colors->selectEffect);
        }
        if (isUnselectDown)
            PlaceTitle(selected, ColliderCentre(selected));
        label->SetFontSize(kSelectedFontSize);
    }
    SetDepths(selected, kSelectedBackgroundDepth, OVERLAY_DEPTH_MAX, kSelectedTitleDepth);

    // Both sides start again at 9, so tabs equally far from the selected one share a depth: 9, 7,
    // 5 and so on outwards.
    overlayDepth = kNearestUnselectedDepth;
    for (int i = index - 1; i >= 0; --i)
        StyleUnselected(i, index - i);
    overlayDepth = kNearestUnselectedDepth;
    for (int i = index + 1; i < static_cast<int>(tabs.size()); ++i)
        StyleUnselected(i, i - index);
}

void TabNavigation::StyleUnselected(int index, int distance)
{
    TabButton& tab = *tabs[static_cast<size_t>(index)];
    if (isOverlay)
        if (auto bg = tab.checkSprite.Get())
            bg->SetSpriteName("tab_dark_" + std::to_string(std::min(distance, kDarkBackgrounds)));
    if (auto label = tab.lblTitle.Get()) {
        if (const TitleColors* colors = ColorsOf(colorType)) {
            label->SetColor(colors->unselectText);
            label->SetEffectColor(colors->unselectEffect);
        }
        if (isUnselectDown) {
            // Starting from the collider's centre and not from the title's present place keeps
            // repeated styling from moving the title 4 further each time.
            engine::Vector3 p = ColliderCentre(tab);
            if (isHorizontal)
                p.y -= 4;
            else
                p.x -= 4;
            PlaceTitle(tab, p);
        }
        label->SetFontSize(kUnselectedFontSize);
    }
    SetDepths(tab, overlayDepth, overlayDepth, overlayDepth + 1);
    // Two levels per tab: the next title, at 8, stays below this background at 9.
    overlayDepth -= 2;
}

void TabNavigation::setButtonToggleGroup(int group)
{
    for (auto& tab : tabs)
        if (auto t = tab->toggle.Get())
            t->Group = group;
}

void TabNavigation::setButtonToggleValue(int index, bool value)
{
    if (index < 0 || index >= static_cast<int>(tabs.size()))
        throw ArgumentOutOfRangeError("out of range", "index");
    if (auto t = tabs[static_cast<size_t>(index)]->toggle.Get())
        t->SetValue(value);
}

std::shared_ptr<TabButton> TabNavigation::GetTabById(const PageId& id) const
{
    if (!id)
        return nullptr;
    auto it = tabLib.find(*id);
    return it == tabLib.end() ? nullptr : it->second;
}

void TabNavigation::OnButtonClicked(const std::shared_ptr<engine::SceneObject>& clicked)
{
    if (!clicked)
        return;
    auto tab = clicked->GetComponent<TabButton>();
    auto it = std::find(tabs.begin(), tabs.end(), tab);
    if (!tab || it == tabs.end())
        return;
    const int index = static_cast<int>(it - tabs.begin());
    // A tap on the current tab raises nothing. Without a listener currentId stays as it is, so the
    // first tap after one subscribes still counts.
    if (!ToggleSelected.HasListeners() || index == currentId || index >= NumPages())
        return;
    // Stored before the event, so listeners read the new tab; it stays even when no listener opens
    // the page.
    currentId = index;
    ToggleSelected(index, GetPageAt(index)->id);
}
