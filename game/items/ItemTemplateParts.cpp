/*
 * Assembles in code the objects from which item windows and their cells are made, on top of the
 * shared TemplateParts helpers. Cells are built on a shelf object, and the other helpers add
 * lists, grids, sliders and click handlers to objects given by the caller.
 */
#include "game/items/ItemTemplateParts.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"

namespace ItemTemplateParts {

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

std::shared_ptr<TabPanel> TabPage(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    return TabPageTemplate::Panel(parent, name, at, "tabBar", {});
}

std::shared_ptr<ZRListView> List(const Obj& parent, const std::string& name, engine::Vector3 at, bool horizontal)
{
    auto list = Child(parent, name, at)->AddComponent<ZRListView>();
    list->movement = horizontal ? ZRListView::Movement::Horizontal : ZRListView::Movement::Vertical;
    return list;
}

Obj Shelf(const Obj& root)
{
    auto shelf = Child(root, "shelf");
    // Objects under an inactive parent are inactive too, so the templates kept here are neither
    // drawn nor clickable.
    shelf->SetActive(false);
    return shelf;
}

void AddGrid(const Obj& rowObject) { rowObject->AddComponent<engine::UIGrid>(); }

// Returns the outer object, which carries the collider, and hands back through body the child that
// holds the visible parts.
Obj CellObject(const Obj& shelf, const std::string& name, float size, Obj& body)
{
    auto cell = Child(shelf, name);
    // The grid places a cell by its top-left corner.
    auto box = cell->AddComponent<engine::BoxCollider>();
    box->SetSize({ size, size, 0 });
    // A collider is placed by its centre, so it moves half a size right and down: with size 100
    // the centre is (50, -50) and the box spans x 0 to 100 and y 0 to -100. The icon shares that
    // centre and is 80 wide.
    box->SetCenter({ size / 2, -size / 2, 0 });
    body = Child(cell, "body");
    Picture(body, "ico", { size / 2, -size / 2, 0 }, static_cast<int>(size) - 20);
    return cell;
}

void ClickOn(const Obj& object, const std::shared_ptr<engine::Component>& target, const std::string& method)
{
    auto button = object->AddComponent<engine::UIButton>();
    // The handler is given by name as a string, so renaming the target's method means changing the
    // callers' text too.
    engine::EventDelegate::Add(button->OnClick, { target, method });
}

std::shared_ptr<engine::UISlider> Slider(const Obj& parent, const std::string& name, engine::Vector3 at, int width)
{
    auto o = Child(parent, name, at);
    // The touch area is 30 high against 20 for the drawn bar, which makes the slider easier to
    // grab.
    o->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(width), 30, 0 });
    auto slider = o->AddComponent<engine::UISlider>();
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, width, 20));
    return slider;
}

}
