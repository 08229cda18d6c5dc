/*
 * Builds in code the object trees of four territory pages: the frame with its tab page, the
 * building tab, the flag tab and the tutorial. Each builder creates the view, hangs the parts
 * under the root, stores them in the view's fields and ends by giving both to ReportLayout::Page.
 * Group makes the building row that city, tower and flags share, and its GroupWiring decides which
 * optional parts it has and which methods its buttons call. PAGES ties each builder to its content
 * id for both public functions.
 */
#include "game/war/AllianceTerritoryTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/TapAreas.h"
#include "game/social/ReportLayout.h"
#include "game/war/AllianceTerritory.h"
#include "game/war/AllianceTerritoryBuilding.h"
#include "game/war/AllianceTerritoryFlag.h"
#include "game/war/AllianceTerritoryFlagListItem.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryTutorialView.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include <string>
#include <string_view>
#include <utility>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Measured around the page's centre, 556 reaches from 278 down to -278.
constexpr int PAGE_HEIGHT = 556;
constexpr int ROW_WIDTH = 860;
// Two groups with a gap of 10 take 450, so below TAB_PAGE_TOP they run from 180 to -270 and stay
// within the page.
constexpr int GROUP_HEIGHT = 220;
// The tab pages start below the territory's tab bar, which runs along the page's top.
constexpr float TAB_PAGE_TOP = 180;



// Which methods of target a building row's controls call; an empty name leaves the
// control out. The info and view buttons carry the row's name.
struct GroupWiring {
    // The component that receives the row's clicks. The methods are given as strings, so the
    // compiler does not catch a misspelt one.
    std::shared_ptr<engine::Component> target;
    // City and tower wire the same OnClickInfo and OnClickView, and this button name is what
    // differs between them.
    std::string rowName;
    std::string place, coord, info, view, warning, replace;
    bool withFlags { false };
    bool withSickle { false };
};

// The point at is the row's top left corner; parts lie to the right with positive x and downwards
// with negative y. The place and coordinate buttons are built in every case, so place and coord
// must be filled, while an empty info, view, warning or replace drops its button.
std::shared_ptr<AllianceTerritoryGroup> Group(const Obj& parent, const std::string& name, engine::Vector3 at, const GroupWiring& wiring)
{
    auto o = Child(parent, name, at);
    TemplateParts::Area(o, ROW_WIDTH, GROUP_HEIGHT);
    auto group = std::make_shared<AllianceTerritoryGroup>();
    group->lblTitle = Label(o, "lblTitle", { 20, -20, 0 });
    group->imgCity = Picture(o, "imgCity", { 100, -120, 0 }, 150);
    if (wiring.withSickle)
        group->towerSickle = Picture(o, "towerSickle", { 160, -70, 0 }, 40);
    if (wiring.withFlags) {
        auto flags = Child(o, "flags", { 100, -195, 0 });
        Sprite(flags, "ico", {}, 30, 30);
        group->flags = flags;
    }
    // The button sits in a holder of its own, because its object name is taken by rowName. The
    // holder stands at x 800, 60 in from the right edge.
    if (!wiring.info.empty()) {
        auto info = Child(o, "info", { ROW_WIDTH - 60.0f, -30, 0 });
        group->btnInfo = Button(info, wiring.rowName, {}, wiring.target, wiring.info);
    }
    if (!wiring.view.empty()) {
        auto view = Child(o, "view", { ROW_WIDTH - 120.0f, -180, 0 });
        auto button = Button(view, wiring.rowName, {}, wiring.target, wiring.view);
        group->lblViewFucntion = Label(button->ObjectPtr(), "lblViewFucntion");
    }
    // This holder and its label exist even without a warning method; only the button is optional.
    // It shares the point 430, -110 with place, so the two would overlap if shown together.
    auto warning = Child(o, "warning", { 430, -110, 0 });
    group->lblWarning = Label(warning, "lblWarning");
    if (!wiring.warning.empty())
        Button(warning, "btnWarning", { 0, -50, 0 }, wiring.target, wiring.warning);
    group->warning = warning;
    auto place = Child(o, "place", { 430, -110, 0 });
    group->place = place;
    // The unplaced and placed parts both start at the origin of place and are alternatives: one
    // offers the place button, the other the coordinates, status and defence value.
    auto noPlace = Child(place, "noPlace");
    group->noPlace = noPlace;
    auto placeButton = Button(noPlace, "btnPlace", {}, wiring.target, wiring.place);
    group->btnPlace = placeButton;
    group->lblPlace = Label(placeButton->ObjectPtr(), "lblPlace");
    auto placed = Child(place, "havaPlace");
    group->havaPlace = placed;
    auto coord = Button(placed, "btnCoord", { 0, 50, 0 }, wiring.target, wiring.coord);
    group->lblCoord = Label(coord->ObjectPtr(), "lblCoord");
    group->lblBuildingStatus = Label(placed, "lblBuildingStatus", { 0, 0, 0 });
    group->lblCityDefenseValue = Label(placed, "lblCityDefenseValue", { 0, -40, 0 });
    if (!wiring.replace.empty())
        Button(placed, "btnRePlace", { 250, -40, 0 }, wiring.target, wiring.replace);
    // Attached last, as in FlagRow, so the component already has its parts when the object
    // receives it.
    o->Attach(group);
    return group;
}

void BuildTerritory(const Obj& root)
{
    auto view = std::make_shared<AllianceTerritory>();
    // The tabs run rightwards from the page's left edge, under the window head's buttons;
    // the tab pages are laid out around the page's centre.
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { -500, 248, 0 });
    ReportLayout::Page(root, view, PAGE_HEIGHT);
    // This page and the tutorial are centred on the window here; the two tab builders leave that
    // step out.
    TemplateParts::CentreOnWindow(root);
}

void BuildBuildingTab(const Obj& root)
{
    // Created before the rows, because their wiring needs it as the click target.
    auto view = std::make_shared<AllianceTerritoryBuilding>();
    // The object the tab's busy mask is laid on, starting at the same corner as the city row.
    auto indicator = Child(root, "indicator", { -ROW_WIDTH / 2.0f, TAB_PAGE_TOP, 0 });
    TemplateParts::Area(indicator, ROW_WIDTH, 2 * GROUP_HEIGHT);
    view->indicator = indicator;
    const std::string city(AllianceTerritoryBuilding::CITY_BUTTON);
    // The braces fill GroupWiring in field order, so a new field in the middle would shift these
    // values. The city has flags and a button to place it again, and no warning button.
    view->citygroup = Group(root, "citygroup", { -ROW_WIDTH / 2.0f, TAB_PAGE_TOP, 0 },
        GroupWiring { view, city, "OnClickPlaceCity", "OnClickCityCoord", "OnClickInfo", "OnClickView", "", "OnClickRePlace", true, false });
    // The top is 180 - 220 - 10 = -50, just under the city row. The tower has the status mark but
    // no flags and no button to place it again.
    view->towergroup = Group(root, "towergroup", { -ROW_WIDTH / 2.0f, TAB_PAGE_TOP - GROUP_HEIGHT - 10, 0 },
        GroupWiring { view, "tower", "OnClickPlaceTower", "OnClickTowerCoord", "OnClickInfo", "OnClickView", "", "", false, true });
    view->lblHelp = Button(root, "lblHelp", { 400, 240, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    view->infoBuff = AllianceTerritoryInfoBuffs::Build(root);
    ReportLayout::Page(root, view, PAGE_HEIGHT);
}

std::shared_ptr<AllianceTerritoryFlagListItem> FlagRow(const Obj& shelf)
{
    auto o = Child(shelf, "flagItem");
    TemplateParts::Area(o, ROW_WIDTH, static_cast<int>(AllianceTerritoryFlag::ROW_HEIGHT));
    auto row = std::make_shared<AllianceTerritoryFlagListItem>();
    // The clicks go to the row and not to the tab, so each flag row answers for its own entry. It
    // has a warning button but no view button.
    row->group = Group(o, "group", {}, GroupWiring { row, "flag", "OnClickPlace", "OnClickCoord", "OnClickInfo", "", "OnClickWarning", "", false, false });
    auto desc = Child(o, "descGroup");
    row->lblWarningTitle = Label(desc, "lblWarningTitle", { 20, -20, 0 });
    row->lblDesc = Label(desc, "lblDesc", { 20, -60, 0 });
    // Stands at 800, -30, exactly where the group has its info button, and calls the same method,
    // so one spot switches the description on and off.
    Button(desc, "btnBack", { ROW_WIDTH - 60.0f, -30, 0 }, row, "OnClickInfo");
    // The row starts with its figures showing.
    desc->SetActive(false);
    row->descGroup = desc;
    o->Attach(row);
    return row;
}

void BuildFlagTab(const Obj& root)
{
    auto view = std::make_shared<AllianceTerritoryFlag>();
    // The height of 450 gives the list the same span as the two rows of the building tab, 180 down
    // to -270.
    constexpr float TOP = TAB_PAGE_TOP, HEIGHT = 450;
    auto list = TemplateParts::ScrollList(root, { -ROW_WIDTH / 2.0f, TOP, 0 }, ROW_WIDTH, AllianceTerritoryFlag::ROW_HEIGHT, HEIGHT);
    TapAreas::ListUnderItsRows(list);
    view->listView = list;
    auto indicator = Child(root, "indicator", { -ROW_WIDTH / 2.0f, TOP, 0 });
    TemplateParts::Area(indicator, ROW_WIDTH, static_cast<int>(HEIGHT));
    view->indicator = indicator;
    auto shelf = Child(root, "shelf");
    // The template lives under an inactive parent, so it is never visible itself.
    shelf->SetActive(false);
    view->itemTemplate = FlagRow(shelf);
    ReportLayout::Page(root, view, PAGE_HEIGHT);
}

void BuildTutorial(const Obj& root)
{
    auto view = std::make_shared<AllianceTerritoryTutorialView>();
    view->lblTitle = Label(root, "lblTitle", { 0, 200, 0 });
    view->lblDesc = Label(root, "lblDesc", { -330, 150, 0 });
    // ROWS also bounds the view's arrays filled here. Rows stand 90 apart from y 70 downwards,
    // which puts the second at -20.
    for (size_t i = 0; i < AllianceTerritoryTutorialView::ROWS; ++i) {
        auto row = Child(root, "condition" + std::to_string(i), { -330, 70 - 90.0f * static_cast<float>(i), 0 });
        view->conditions[i] = row;
        view->icons[i] = Sprite(row, "icon", { 40, 0, 0 }, 70, 70);
        view->lblDescs[i] = Label(row, "lblDesc", { 100, 15, 0 });
        view->lblValues[i] = Label(row, "lblValue", { 100, -20, 0 });
        view->sprOKs[i] = Sprite(row, "sprOK", { 620, 0, 0 }, 50, 50);
    }
    ReportLayout::Page(root, view, 460);
    TemplateParts::CentreOnWindow(root);
}

// Stands after the builders because it takes their addresses. A page added here reaches both
// functions below.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceTerritory::CONTENT_ID, &BuildTerritory },
    { AllianceTerritoryBuilding::CONTENT_ID, &BuildBuildingTab },
    { AllianceTerritoryFlag::CONTENT_ID, &BuildFlagTab },
    { AllianceTerritoryTutorialView::CONTENT_ID, &BuildTutorial },
};


}

void AllianceTerritoryTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void AllianceTerritoryTemplates::AddTo(PrefabLib& lib)
{
    // Uses the same table as Register, so the two sets of pages cannot drift apart.
    FrameTemplates::AddPages(lib, PAGES);
}
