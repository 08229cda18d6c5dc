/*
 * Builds the widget trees of the wall, durability, trap and troop pages in code. Each page builder
 * makes its view, hangs named children at fixed positions under the root it is given, stores links
 * to them in the view and binds buttons to view methods by name; ReportLayout::Page then receives
 * the finished view. Lists also get a hidden template row to copy. The PAGES table at the end
 * pairs content ids with builders, and both public functions pass on that one table.
 */
#include "game/troops/WallTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/ReportLayout.h"
#include "game/city/WorkerCircle.h"
#include "game/troops/CityTrapInfoItem.h"
#include "game/troops/CityTrapInfoView.h"
#include "game/troops/CityTroopInfoItem.h"
#include "game/troops/CityTroopInfoNavigation.h"
#include "game/troops/CityTroopInfoView.h"
#include "game/troops/DurabilityView.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/troops/TrapCellItem.h"
#include "game/troops/TrapInfoView.h"
#include "game/troops/TrapGridItem.h"
#include "game/troops/TrapView.h"
#include "game/troops/TroopTemplates.h"
#include "game/troops/WallDefenseView.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/TabPageTemplate.h"
#include "ui/pages/TabPanel.h"
#include "ui/widgets/UIHelpContent.h"
#include <string>

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Lays out the wall page: value and slider at the top, the two repair buttons under them, and what
// belongs to a fire in a group of its own. The method names given to Button have to match those of
// WallDefenseView.
void BuildWallDefense(const Obj& root)
{
    auto view = std::make_shared<WallDefenseView>();
    view->txBg = Picture(root, "txBg", { 0, 0, 0 }, 600);
    view->lblDefense = Label(root, "lblDefense", { 0, 180, 0 });
    auto slider = TroopTemplates::Slider(root, "slider", { -200, 140, 0 });
    // The blink sits on the slider's foreground alone, so the rest of the slider stays steady. The
    // foreground is used unchecked, so TroopTemplates::Slider has to have set it by now.
    auto blink = slider->Foreground.Get()->Object()->AddComponent<engine::TweenAlpha>();
    blink->From = 1;
    blink->To = 0.3f;
    // Loop keeps repeating the run from full opacity down to 0.3 until something stops the tween.
    blink->TweenStyle = engine::UITweener::Style::Loop;
    view->slider = slider;
    view->repairButton = Button(root, "repairButton", { -150, 80, 0 }, view, "OnRepair");
    // A child of the button, so it moves and hides together with it.
    view->lblRepairTime = Label(view->repairButton.Get()->ObjectPtr(), "lblRepairTime");
    view->instantRepaireButton = Button(root, "instantRepaireButton", { 150, 80, 0 }, view, "OnInstantRepair");
    view->lblInstantRepair = Label(view->instantRepaireButton.Get()->ObjectPtr(), "lblInstantRepair");
    view->lblTips = Label(root, "lblTips", { 0, 0, 0 });
    // One parent for the loss, repair and countdown lines and the gold button, so they can be
    // shown or hidden by one switch. Positions below are relative to it: btnGold at y -140 lies at
    // -160 under the root.
    auto body = Child(root, "firebody", { 0, -20, 0 });
    view->firebody = body;
    view->lblLossName = Label(body, "lblLossName", { -250, 0, 0 });
    view->lblLoss = Label(body, "lblLoss", { 0, 0, 0 });
    view->lblRepairRaiseName = Label(body, "lblRepairRaiseName", { -250, -40, 0 });
    view->lblRepairRaise = Label(body, "lblRepairRaise", { 0, -40, 0 });
    view->lblBuffTimeName = Label(body, "lblBuffTimeName", { -250, -80, 0 });
    view->lblBuffTime = Label(body, "lblBuffTime", { 0, -80, 0 });
    view->btnGold = Button(body, "btnGold", { 150, -140, 0 }, view, "OutFire");
    view->lblOutFire = Label(view->btnGold.Get()->ObjectPtr(), "lblOutFire");
    view->lblGold = Label(view->btnGold.Get()->ObjectPtr(), "lblGold", { 0, -20, 0 });
    // Hangs on the root and not on firebody, so switching firebody does not touch it.
    view->fireEffect = Child(root, "fireEffect");
    view->lblHelp = Button(root, "lblHelp", { 260, 220, 0 }, view, "OnHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    // Comes after the links above are set, so Page gets a view that is already filled.
    ReportLayout::Page(root, view, 500);
    TemplateParts::CentreOnWindow(root);
}

// Makes a 300 by 20 progress bar: the object's own sprite is the back, and a child sprite of the
// same size is the part that shows progress. The caller hangs a label on the returned bar.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& root, const std::string& name, engine::Vector3 at)
{
    auto o = Child(root, name, at);
    o->AddComponent<engine::UISprite>()->SetDimensions(300, 20);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    // Foreground takes the general widget type, so the sprite pointer is turned into its base
    // here.
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 300, 20));
    return bar;
}

// Lays out the durability page: picture and introduction at the top, two bars 40 apart, and two
// buttons side by side. The bar and button texts are children of their bar or button and follow
// it.
void BuildDurability(const Obj& root)
{
    auto view = std::make_shared<DurabilityView>();
    view->cityCapture = Picture(root, "cityCapture", { -200, 150, 0 }, 200);
    view->introductionsLabel = Label(root, "introductionsLabel", { 50, 150, 0 });
    view->durabilityProgress = Bar(root, "durabilityProgress", { 50, 60, 0 });
    view->durabilityLabel = Label(view->durabilityProgress.Get()->ObjectPtr(), "durabilityLabel");
    view->firetimeProgress = Bar(root, "firetimeProgress", { 50, 20, 0 });
    view->firetimeLabel = Label(view->firetimeProgress.Get()->ObjectPtr(), "firetimeLabel");
    view->fillupButton = Button(root, "fillupButton", { -150, -120, 0 }, view, "onFillUp");
    view->fillupLabel = Label(view->fillupButton.Get()->ObjectPtr(), "fillupLabel");
    view->extinguishButton = Button(root, "extinguishButton", { 150, -120, 0 }, view, "onExtinguish");
    view->extinguishLabel = Label(view->extinguishButton.Get()->ObjectPtr(), "extinguishLabel");
    // Sits 20 below the button's middle, under extinguishLabel, which stays at the middle.
    view->priceLabel = Label(view->extinguishButton.Get()->ObjectPtr(), "priceLabel", { 0, -20, 0 });
    ReportLayout::Page(root, view, 500);
    TemplateParts::CentreOnWindow(root);
}

// Four cells of 200 take 800 of the row's 880, leaving 80 over; a fifth would not fit.
constexpr int CELL_WIDTH = 200, CELL_HEIGHT = 250, ROW_WIDTH = 880;
constexpr float TRAP_VIEW_HEIGHT = 430;

// A trap's cell, waiting hidden in its row for the row to copy it.
std::shared_ptr<TrapCellItem> TrapCell(const Obj& row)
{
    auto o = Child(row, "trapCellItem");
    auto cell = std::make_shared<TrapCellItem>();
    // 10 less than the cell each way, 190 by 240, so neighbouring cells show a gap between their
    // backgrounds.
    cell->bg = Sprite(o, "bg", {}, CELL_WIDTH - 10, CELL_HEIGHT - 10);
    cell->icon = Picture(o, "icon", { 0, 30, 0 }, 120);
    cell->lblTrapName = Label(o, "lblTrapName", { 0, -60, 0 });
    cell->lblTrapCount = Label(o, "lblTrapCount", { 0, -90, 0 });
    cell->lblLevel = Label(o, "lblLevel", { -70, 90, 0 });
    // The timer component sits on the circle's own object, so the sprite and the time text are its
    // children and can be hidden with it.
    auto circle = Child(o, "workerCircle");
    auto timer = circle->AddComponent<WorkerCircle>();
    timer->circle = Sprite(circle, "circle", {}, 100, 100);
    timer->lblTime = Label(circle, "lblTime");
    cell->workerCircle = timer;
    // Covers the full 200 by 250 cell, so a tap in the gap around the background still reaches
    // onClickTrap.
    o->AddComponent<engine::BoxCollider>()->SetSize({ CELL_WIDTH, CELL_HEIGHT, 0 });
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { cell, "onClickTrap" });
    o->Attach(cell);
    // The cell itself is switched off, not just a parent, so a copy of it starts hidden and has to
    // be switched on.
    o->SetActive(false);
    return cell;
}

// The row the list copies, shown itself in a hidden shelf so that its copies show.
std::shared_ptr<TrapGridItem> TrapRow(const Obj& root)
{
    // Only the shelf is inactive. The row under it stays active, which is why a copy placed under
    // a visible parent needs no switching on.
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    auto o = Child(shelf, "trapGridItem");
    auto row = std::make_shared<TrapGridItem>();
    row->lblLevel = Label(o, "lblLevel", { 40, -20, 0 });
    row->_CellWidth = CELL_WIDTH;
    row->_CellHeight = CELL_HEIGHT;
    // The cell is built under the row's own object, so it belongs to the row that the list copies.
    row->trapCellItemPrefabs = TrapCell(o);
    o->Attach(row);
    return row;
}

// Lays out the trap list: a count and a help button at the top and a vertical list under them. The
// list object, its scroll view and its clip are put together by hand here, whereas the overview
// pages go through TemplateParts::ScrollList.
void BuildTrapList(const Obj& root)
{
    auto view = std::make_shared<TrapView>();
    view->lbltrapCount = Label(root, "lbltrapCount", { -400, 230, 0 });
    // The list's origin is its top-left corner: x -440 puts an 880 wide row evenly around the
    // root's middle.
    auto listObject = Child(root, "listView", { -ROW_WIDTH / 2, 200, 0 });
    auto scrollObject = Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Centre first, then size, relative to the list's corner: centre (440, -215) and size 880 by
    // 430. Under the root this shows x from -440 to 440 and y from 200 down to -230.
    clip->SetBaseClipRegion({ ROW_WIDTH / 2, -TRAP_VIEW_HEIGHT / 2, ROW_WIDTH, TRAP_VIEW_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    // Its own area sets its depth in the hit test: above the window's background, under
    // its cells.
    TemplateParts::Area(listObject, ROW_WIDTH, static_cast<int>(TRAP_VIEW_HEIGHT));
    auto list = listObject->AddComponent<ZRListView>();
    // Given its scroll view, the list keeps this clip: down to the window's lower edge, where
    // a cell whose middle is in view still lies on the screen.
    list->dragPanel = scroll;
    list->movement = ZRListView::Movement::Vertical;
    list->cellWidth = ROW_WIDTH;
    // The spacing of rows comes from the view and not from CELL_HEIGHT, so a change of the cell's
    // height has to be checked against LINE_HEIGHT.
    list->cellHeight = TrapView::LINE_HEIGHT;
    view->listView = list;
    view->trapGridItemPrefab = TrapRow(root);
    view->lblHelp = Button(root, "lblHelp", { 400, 230, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// A figure's title and value on one line.
void Figure(const Obj& parent, const std::string& name, float y, engine::Weak<engine::UILabel>& title, engine::Weak<engine::UILabel>& value)
{
    // The title's object gets the name with "Name" added: "lblAttack" gives "lblAttackName" at x
    // -400 and "lblAttack" at -200. Both links are written through the references passed in.
    title = Label(parent, name + "Name", { -400, y, 0 });
    value = Label(parent, name, { -200, y, 0 });
}

// Fills all five links of the array with sprites 24 wide and 30 apart, which leaves 6 between
// them. The row starts at x 100, so star4 stands at 100 + 4 * 30 = 220 under the parent.
void StarRow(const Obj& parent, const std::string& name, float y, std::array<engine::Weak<engine::UISprite>, 5>& stars)
{
    auto row = Child(parent, name, { 100, y, 0 });
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i] = Sprite(row, "star" + std::to_string(i), { static_cast<float>(30 * i), 0, 0 }, 24, 24);
}

// Lays out a trap's page: figures and stars at the top, and below them one group holding the
// training form, the warning, the research button and the running jobs. This builder leaves all of
// those active; what shows at a given time is not settled here.
void BuildTrapInfo(const Obj& root)
{
    auto view = std::make_shared<TrapInfoView>();
    // Figure lines are 30 apart, counted down from this parent: lblOwner at -210 lies at y -10
    // under the root.
    auto figures = Child(root, "figures", { 0, 200, 0 });
    Figure(figures, "lblAttack", 0, view->lblAttackName, view->lblAttack);
    Figure(figures, "lblDefense", -30, view->lblDefenseName, view->lblDefense);
    Figure(figures, "lblHp", -60, view->lblHpName, view->lblHp);
    Figure(figures, "lblSpeed", -90, view->lblSpeedName, view->lblSpeed);
    Figure(figures, "lblLoad", -120, view->lblLoadName, view->lblLoad);
    Figure(figures, "lblUpKeep", -150, view->lblUpKeepName, view->lblUpKeep);
    Figure(figures, "lblPower", -180, view->lblPowerName, view->lblPower);
    Figure(figures, "lblOwner", -210, view->lblOwnerName, view->lblOwner);
    // The star rows reuse the y of the attack, defence and hp lines, so a line that moves has to
    // take its stars along.
    StarRow(figures, "AttackStars", 0, view->AttackStars);
    StarRow(figures, "DefenseStars", -30, view->DefenseStars);
    StarRow(figures, "HPStars", -60, view->HPStars);
    view->lblTrapDesc = Label(figures, "lblTrapDesc", { 100, -120, 0 });
    view->icon = Picture(root, "icon", { 300, 150, 0 }, 160);
    view->indictor = Child(root, "indictor", { 300, 150, 0 });
    auto group = Child(root, "group", { 0, -100, 0 });
    // Turns the whole group about its vertical axis. At 90 degrees it stands edge on and can't be
    // seen.
    auto flip = group->AddComponent<engine::TweenRotation>();
    flip->From = { 0, 0, 0 };
    flip->To = { 0, 90, 0 };
    flip->Duration = 0.2f;
    // Off at first, so the page does not turn as soon as it opens; it has to be started when a
    // turn is wanted.
    flip->SetEnabled(false);
    view->group = group;
    auto form = Child(group, "trainGroup");
    view->trainGroup = form;
    view->slider = TroopTemplates::Slider(form, "slider", { -300, 60, 0 }, view, "OnSliderChangeValue");
    // Stands at x 200, midway between the steppers at 130 and 270.
    auto field = Child(form, "txtTroopNum", { 200, 60, 0 });
    view->txtTroopNum = field->AddComponent<engine::UIInput>();
    TroopTemplates::Stepper(form, "btnSub", { 130, 60, 0 }, view, "onSubValue");
    TroopTemplates::Stepper(form, "btnAdd", { 270, 60, 0 }, view, "onAddValue");
    view->lblFood = Label(form, "lblFood", { -300, 20, 0 });
    view->lblWood = Label(form, "lblWood", { -150, 20, 0 });
    view->lblStone = Label(form, "lblStone", { 0, 20, 0 });
    view->lblOre = Label(form, "lblOre", { 150, 20, 0 });
    view->btnTrain = Button(form, "btnTrain", { -150, -60, 0 }, view, "onTrainTrap");
    view->lblTrain = Label(view->btnTrain.Get()->ObjectPtr(), "lblTrain");
    // Marked under a name that speaks of troops although this button trains traps. The string is
    // the marker's key, so it can't be changed here alone.
    TutorialHighlightTargetMarker::Place(*view->btnTrain.Get()->Object(), "TrainTroopsButton");
    auto time = Child(view->btnTrain.Get()->ObjectPtr(), "timeContainer", { 0, -20, 0 });
    // A bare widget gives the container a size. The view's link is to this widget, not to the
    // object that carries it.
    auto timeBox = time->AddComponent<engine::UIWidget>();
    timeBox->SetDimensions(150, 30);
    view->timeContainer = timeBox;
    view->icoTime = Sprite(time, "icoTime", {}, 24, 24);
    view->lblTrainTime = Label(time, "lblTrainTime");
    view->labelbusy = Label(form, "labelbusy", { -150, -100, 0 });
    // The view keeps no link to this button, only to its label and to the gold container under it.
    auto now = Button(form, "btnTrainNow", { 150, -60, 0 }, view, "onTrainTrapNow");
    view->lblTrainNow = Label(now->ObjectPtr(), "lblTrainNow");
    auto gold = Child(now->ObjectPtr(), "goldContainer", { 0, -20, 0 });
    auto goldBox = gold->AddComponent<engine::UIWidget>();
    goldBox->SetDimensions(150, 30);
    view->goldContainer = goldBox;
    view->icoGold = Sprite(gold, "icoGold", {}, 24, 24);
    view->lblTrainGold = Label(gold, "lblTrainGold");
    auto warning = Child(group, "warningGroup");
    view->warningGroup = warning;
    view->lblWaringInfo = Label(warning, "lblWaringInfo");
    view->researchBtn = Button(group, "researchBtn", { 0, -60, 0 }, view, "onResearch");
    view->lblResearch = Label(view->researchBtn.Get()->ObjectPtr(), "lblResearch");
    // Left empty here. The bar to be copied is built under the root instead and reaches the view
    // through workerBarPrefab.
    auto jobs = Child(group, "workerGroup");
    view->workerGroup = jobs;
    auto barTemplate = WorkerBarTemplate::Build(root);
    // The template must not show on the page. As the bar itself is switched off, a copy of it has
    // to be switched on.
    barTemplate->Object()->SetActive(false);
    view->workerBarPrefab = barTemplate;
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

constexpr int OVERVIEW_ROW_WIDTH = 860, OVERVIEW_ROW_HEIGHT = 110;
// The tab bar lays its tabs out rightwards from its left end: the window's left edge.
constexpr float TAB_BAR_X = -500;

// Builds only the frame with the tab panel. The two pages shown in it are separate entries of
// PAGES, under the ids troopInfoPrefab and trapInfoPrefab.
void BuildTroopNavigation(const Obj& root)
{
    auto view = std::make_shared<CityTroopInfoNavigation>();
    view->tabPage = TabPageTemplate::Panel(root, "tabPage", {}, "bar", { TAB_BAR_X, 240, 0 });
    ReportLayout::Page(root, view, 556);
    // Its pages are laid out around their centre too, under the tab panel it moves.
    TemplateParts::CentreOnWindow(root);
}

// The overview's list under a page, its empty notice and its row template.
// The rows are seen down to the window's lower edge.
template <typename Row>
std::shared_ptr<Row> OverviewList(const Obj& root, BaseListView& view, float top)
{
    // The list's height follows from its top: the troop page passes -50 and gets 220, exactly two
    // rows of 110; the trap page passes 100 and gets 370, three rows and 40 of a fourth.
    constexpr float BOTTOM = -270;
    auto list = TemplateParts::ScrollList(root, { -OVERVIEW_ROW_WIDTH / 2, top, 0 }, OVERVIEW_ROW_WIDTH, OVERVIEW_ROW_HEIGHT, top - BOTTOM);
    // Its own area sets its depth in the hit test: above the window's background, under
    // its rows.
    TemplateParts::Area(list->ObjectPtr(), OVERVIEW_ROW_WIDTH, static_cast<int>(top - BOTTOM));
    view.listView = list;
    // Placed relative to the list's top, so it lands inside the list's area on both pages: y -200
    // for troops, -50 for traps.
    auto empty = Child(root, "empty", { 0, top - 150, 0 });
    view.emptyWarning = empty;
    view.lblEmptyWarning = Label(empty, "lblEmptyWarning");
    // The row the list copies, shown itself in a hidden shelf so that its copies show.
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    auto o = Child(shelf, "listItem");
    // Laid out from its top-left corner, as the list places it.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ OVERVIEW_ROW_WIDTH, OVERVIEW_ROW_HEIGHT, 0 });
    // A collider is set around its centre, so (430, -55) makes it reach from the row's corner to
    // 860 right and 110 down.
    box->SetCenter({ OVERVIEW_ROW_WIDTH / 2, -OVERVIEW_ROW_HEIGHT / 2, 0 });
    // Its own area sets its depth in the hit test, under its dismiss button's.
    TemplateParts::Area(o, OVERVIEW_ROW_WIDTH, OVERVIEW_ROW_HEIGHT);
    // Row has to be a ViewListItem with the fields filled below and a method OnClickDismiss, which
    // is bound by name.
    auto row = std::make_shared<Row>();
    row->_ico = Picture(o, "_ico", { 60, -55, 0 }, 90);
    row->name = Label(o, "name", { 130, -30, 0 });
    row->own = Label(o, "own", { 130, -70, 0 });
    row->lblLevel = Label(o, "lblLevel", { 20, -20, 0 });
    std::shared_ptr<engine::UIButton> button = Button(o, "dismiss", { 760, -55, 0 }, row, "OnClickDismiss");
    // Puts the button in front of the row's own area, so that a tap on it goes to the button. It
    // counts on Button having added a sprite to the object.
    button->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    // The button's own caption, which no field links to. lblDismiss is another label, under the
    // button and a child of the row.
    Label(button->ObjectPtr(), "label");
    row->dismiss = button;
    row->lblDismiss = Label(o, "lblDismiss", { 760, -95, 0 });
    o->Attach(row);
    view.listItem = std::static_pointer_cast<ViewListItem>(row);
    // Handed back so that the caller can add parts that only its kind of row has.
    return row;
}

// Lays out the troop overview: the figures line by line, a popup that picks a status, and the list
// under it. The popup and the row's level background are what it has beyond the trap page.
void BuildTroopPage(const Obj& root)
{
    auto view = std::make_shared<CityTroopInfoView>();
    // Makes one line of the page. A null value pointer makes a title alone, as for "overview";
    // otherwise "wounded" gives the objects "woundedLabel" and "wounded".
    const auto line = [&](const std::string& name, float y, engine::Weak<engine::UILabel>& title, engine::Weak<engine::UILabel>* value) {
        title = Label(root, name + "Label", { -400, y, 0 });
        if (value)
            *value = Label(root, name, { 0, y, 0 });
    };
    line("overview", 200, view->overviewLabel, nullptr);
    line("total_troops", 170, view->totalTroopsLabel, &view->total_troops);
    line("max_marches", 140, view->maxMarchesLabel, &view->max_marches);
    line("maxtroops_permarch", 110, view->maxTroopsPermarchLabel, &view->maxtroops_permarch);
    line("total_upkeep", 80, view->totalUpkeepLabel, &view->total_upkeep);
    line("wounded", 50, view->woundedLabel, &view->wounded);
    line("wounded_capacity", 20, view->woundedCapacityLabel, &view->wounded_capacity);
    view->troopStatusTitleLabel = Label(root, "troopStatusTitleLabel", { -400, -20, 0 });
    auto popupObject = Child(root, "troopStatus", { 0, -20, 0 });
    // The same 200 by 40 as the sprite, so the popup can be tapped over the whole of its picture.
    popupObject->AddComponent<engine::BoxCollider>()->SetSize({ 200, 40, 0 });
    auto popup = popupObject->AddComponent<engine::UIPopupList>();
    view->troopStatusSprite = Sprite(popupObject, "sprite", {}, 200, 40);
    view->troopStatusLabel = Label(popupObject, "troopStatusLabel");
    // The popup and the view share this one label.
    popup->TextLabel = view->troopStatusLabel;
    engine::EventDelegate::Add(popup->OnChange, { view, "onTroopStatusChanged" });
    view->troopStatus = popup;
    auto row = OverviewList<CityTroopInfoItem>(root, *view, -50);
    // Added after OverviewList has attached the row, since ObjectPtr needs the row to have its
    // object. It lies at the level label's position, as its backing.
    row->lblLevelBg = Sprite(row->ObjectPtr(), "lblLevelBg", { 20, -20, 0 }, 30, 30);
    // No CentreOnWindow follows, here or in BuildTrapPage: the page lies under the tab panel,
    // which BuildTroopNavigation already centres.
    ReportLayout::Page(root, view, 556);
}

// The trap counterpart of the troop page. With fewer figures above it, its list can start at y
// 100, and the returned row needs nothing more.
void BuildTrapPage(const Obj& root)
{
    auto view = std::make_shared<CityTrapInfoView>();
    view->overviewLabel = Label(root, "overviewLabel", { -400, 200, 0 });
    view->totalTrapsLabel = Label(root, "totalTrapsLabel", { -400, 170, 0 });
    view->total_traps = Label(root, "total_traps", { 0, 170, 0 });
    view->trapCapacityLabel = Label(root, "trapCapacityLabel", { -400, 140, 0 });
    view->trap_capacity = Label(root, "trap_capacity", { 0, 140, 0 });
    OverviewList<CityTrapInfoItem>(root, *view, 100);
    ReportLayout::Page(root, view, 556);
}

// The one list of pages for both Register and AddTo: a page entered here reaches both, and one
// left out reaches neither. The ids come from the views' constants, so they can't drift from the
// names the views use.
constexpr FrameTemplates::Page PAGES[] {
    { WallDefenseView::CONTENT_ID, &BuildWallDefense },
    { DurabilityView::CONTENT_ID, &BuildDurability },
    { TrapView::CONTENT_ID, &BuildTrapList },
    { TrapInfoView::CONTENT_ID, &BuildTrapInfo },
    { CityTroopInfoNavigation::CONTENT_ID, &BuildTroopNavigation },
    { CityTroopInfoNavigation::troopInfoPrefab, &BuildTroopPage },
    { CityTroopInfoNavigation::trapInfoPrefab, &BuildTrapPage },
};

}

void WallTemplates::Register()
{
    // The table has static storage, so its entries stay valid for as long as the program runs.
    FrameTemplates::RegisterPages(PAGES);
}

void WallTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
