#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

// An opaque colour of 0..255 parts.
constexpr engine::Color TabRgb(int r, int g, int b) { return { r / 255.f, g / 255.f, b / 255.f, 1 }; }

// A tab bar: a page container showing one tab button per page, in a row or a column,
// side by side or overlapping ("overlay": each tab hides part of its neighbour, and tabs
// farther from the selected one are drawn darker and lower). A tap raises ToggleSelected;
// the bar does not switch pages by itself.
class TabNavigation final : public ZRPageViewContainer {
public:
    static constexpr int BG_WIDTH = 1000;
    static constexpr int TOTAL_WIDTH = 1000;
    static constexpr int TOTAL_HEIGHT = 556;
    static constexpr int OVERLAY_DEPTH_MAX = 11;

    static constexpr engine::Color COLOR_SELECT_TEXT_1 = TabRgb(252, 255, 204);
    static constexpr engine::Color COLOR_SELECT_EFFECT_1 = TabRgb(67, 36, 0);
    static constexpr engine::Color COLOR_UNSELECT_TEXT_1 = TabRgb(143, 175, 193);
    static constexpr engine::Color COLOR_UNSELECT_EFFECT_1 = TabRgb(7, 27, 39);
    static constexpr engine::Color COLOR_SELECT_TEXT_2 = TabRgb(235, 233, 229);
    static constexpr engine::Color COLOR_SELECT_EFFECT_2 = TabRgb(0, 0, 0);
    static constexpr engine::Color COLOR_UNSELECT_TEXT_2 = TabRgb(153, 153, 153);
    static constexpr engine::Color COLOR_UNSELECT_EFFECT_2 = TabRgb(63, 63, 63);

    // The tab every new tab is copied from.
    engine::Weak<TabButton> tabTemplate;
    // A tab was tapped: its index and page id.
    PageEvent<int, const PageId&> ToggleSelected;
    // Index for index with the pages; tabLib by page id (pages without id have no entry).
    std::vector<std::shared_ptr<TabButton>> tabs;
    std::map<std::string, std::shared_ptr<TabButton>> tabLib;

    // Set to these when the bar first becomes active.
    bool isOverlay { true };
    bool isCenter { false };
    bool isScale { true };
    bool isHorizontal { true };
    bool isColor { true };
    bool isUnselectDown { true };
    int colorType { 1 };
    // The size of the bar.
    int Width { 1000 };
    int Height { 0 };
    // The running depth while the tabs are styled.
    int overlayDepth { 0 };
    // The selected tab.
    int currentId { -1 };

    void setTabButtonWidth(int width);
    void setTabButtonHeight(int height);

    using ZRPageViewContainer::AddPageAt;
    void AddPageAt(int index, const PageId& id, const Title& title, const std::shared_ptr<engine::SceneObject>& content, const std::any& data) override;
    void RemovePageAt(int index) override;
    // Also when the page is open already: the toggles and the styling follow.
    void OpenPageAt(int index, const std::any& data) override;

    void DrawLayout();
    // Only with colouring on and at least two pages.
    void setColorButtonColor(int index);
    void setButtonToggleGroup(int group);
    void setButtonToggleValue(int index, bool value);
    std::shared_ptr<TabButton> GetTabById(const PageId& id) const;
    // A tap on a tab's object.
    void OnButtonClicked(const std::shared_ptr<engine::SceneObject>& clicked);

    // The flags take their defaults and the template stops showing.
    void Awake() override;
    std::string_view TypeName() const override { return "TabNavigation"; }

private:
    void DrawHorizontal();
    void DrawVertical();
    void StyleUnselected(int index, int distance);
};
