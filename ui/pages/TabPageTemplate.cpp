/*
 * Builds the scene objects of a tab page in code. Panel nests a bar and a swap page under a panel
 * object, and Tab supplies the one button that the bar copies for its pages; neither adds a page.
 * The parts are linked through the fields that TabButton, TabNavigation and TabPanel work from.
 */
#include "ui/pages/TabPageTemplate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "ui/frame/TemplateParts.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"

namespace TabPageTemplate {

using namespace TemplateParts;

std::shared_ptr<TabButton> Tab(const Obj& parent, bool withBadges)
{
    auto o = Child(parent, "tab");
    auto tab = o->AddComponent<TabButton>();
    auto bg = Sprite(o, "bg", {}, 200, 70);
    auto active = Sprite(o, "active", {}, 200, 70);
    tab->lblTitle = Label(o, "title");
    // Without badges ext and warning stay empty, and TabButton skips both in its layout.
    if (withBadges) {
        auto ext = Child(o, "ext");
        ext->AddComponent<engine::UISprite>()->SetDimensions(30, 30);
        Label(ext, "num");
        tab->ext = ext;
        tab->warning = Sprite(o, "warning", {}, 30, 30);
    }
    auto toggle = o->AddComponent<engine::UIToggle>();
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(active);
    // Left without a size here; TabButton::SetWidth fits it to the tab.
    o->AddComponent<engine::BoxCollider>();
    tab->checkSprite = bg;
    tab->toggle = toggle;
    return tab;
}

std::shared_ptr<TabPanel> Panel(const Obj& parent, const std::string& name, engine::Vector3 at, const std::string& barName, engine::Vector3 barAt, bool withBadges)
{
    auto panelObject = Child(parent, name, at);
    auto panel = panelObject->AddComponent<TabPanel>();
    auto barObject = Child(panelObject, barName, barAt);
    auto bar = barObject->AddComponent<TabNavigation>();
    // The template sits under the bar itself, where its copies go too, and TabNavigation::Awake
    // hides it.
    bar->tabTemplate = Tab(barObject, withBadges);
    panel->tab = bar;
    panel->page = Child(panelObject, "swap")->AddComponent<SwapPage>();
    return panel;
}

}
