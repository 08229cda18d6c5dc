/*
 * Builds the battle report panels and rows in code, as trees of objects with widgets at fixed
 * places. A builder makes a child object, creates its component, points the component's fields at
 * the widgets as they are made, and only then attaches it. Small private builders make the line
 * templates that the panels keep for copying, and ReportRow puts the public panel builders
 * together into one row. Register hands five of those panels to the resource system as templates
 * of their own. ReportRow calls the builders directly, so it does not depend on Register having
 * run.
 */
#include "game/social/reports/ReportPanelTemplates.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/alliance/AllianceBadge.h"
#include "game/dragon/DragonReportItem.h"
#include "game/social/ReportSections.h"
#include "game/social/reports/AllianceReportTroopItem.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "game/social/reports/PlayerInfoReport.h"
#include "game/social/reports/ReportBonusItem.h"
#include "game/social/reports/ReportBoostItem.h"
#include "game/social/reports/ReportCampsite.h"
#include "game/social/reports/ReportListItem.h"
#include "game/social/reports/ReportResourceItem.h"
#include "game/social/reports/ReportTroopItem.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/TroopsReport.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"

namespace {

using namespace TemplateParts;

// Side of the square boost cell: the list takes it as cell width and height, and half of it (35,
// -35) centres the picture in the cell.
constexpr float BOOST_CELL = 70;

// A line template has to stay out of sight itself; ReportPanelParts::AddLine turns each copy
// active again.
void Hidden(const Obj& o) { o->SetActive(false); }

// The callers here pass one item per line and a cell as wide as the panel, so a line takes a whole
// row and cellHeight is the step from one line to the next.
std::shared_ptr<engine::UIGrid> Grid(const Obj& parent, const std::string& name, engine::Vector3 at, float cellWidth, float cellHeight, int perLine)
{
    auto grid = Child(parent, name, at)->AddComponent<engine::UIGrid>();
    grid->CellWidth = cellWidth;
    grid->CellHeight = cellHeight;
    grid->MaxPerLine = perLine;
    return grid;
}

// A list scrolling sideways inside a clip of the given width.
std::shared_ptr<ZRListView> SideList(const Obj& parent, const std::string& name, engine::Vector3 at, float width, float height, float cell)
{
    auto o = Child(parent, name, at);
    auto scrollObject = Child(o, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given as centre and size, so the centre is moved by half of each to put the
    // top left corner on the list's own origin. A 460 by 70 list gets its centre at (230, -35) and
    // covers x 0 to 460 and y 0 to -70.
    clip->SetBaseClipRegion({ width / 2, -height / 2, width, height });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Horizontal);
    auto list = o->AddComponent<ZRListView>();
    // The list sits on the outer object, the clip and the scroll view on its child, and this
    // reference joins them. The direction is set on both and has to stay the same on both.
    list->dragPanel = scroll;
    list->movement = ZRListView::Movement::Horizontal;
    list->cellWidth = cell;
    list->cellHeight = height;
    return list;
}

// Fills both fields through the references passed in. The number's object is named after the
// caption's, as lblTroops and lblTroopsNumber, and both stand at the same y. The fields are weak,
// so it is the object tree under parent that keeps the labels alive.
void Pair(const Obj& parent, const std::string& name, float y, engine::Weak<engine::UILabel>& caption, engine::Weak<engine::UILabel>& number)
{
    caption = Label(parent, name, { 20, y, 0 });
    number = Label(parent, name + "Number", { 300, y, 0 });
}

std::shared_ptr<ReportBoostItem> BoostRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<ReportBoostItem>(parent);
    row->ico = Picture(o, "ico", { BOOST_CELL / 2, -BOOST_CELL / 2, 0 }, 60);
    return ReportSections::Shelve(o, row);
}

// Serves both the plain troop list and the rally block, so a change here shows in both. The three
// caption and number lines stand 35 apart, at -25, -60 and -95, to fit the 120 of
// TROOP_CELL_HEIGHT.
std::shared_ptr<ReportTroopItem> TroopRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<ReportTroopItem>(parent);
    row->troopIco = Picture(o, "troopIco", { 60, -60, 0 }, 100);
    row->lblLevel = Label(o, "lblLevel", { 20, -20, 0 });
    row->lblWounded = Label(o, "lblWounded", { 130, -25, 0 });
    row->lblWoundedNumber = Label(o, "lblWoundedNumber", { 330, -25, 0 });
    row->lblKilled = Label(o, "lblKilled", { 130, -60, 0 });
    row->lblKilledNumber = Label(o, "lblKilledNumber", { 330, -60, 0 });
    row->lblSurvied = Label(o, "lblSurvied", { 130, -95, 0 });
    row->lblSurviedNumber = Label(o, "lblSurviedNumber", { 330, -95, 0 });
    return ReportSections::Shelve(o, row);
}

// A template with a template inside: one block per rally player, each with a grid for that
// player's troops. The name bar is 50 high and centred at -25, so it ends at -50, just where the
// grid begins.
std::shared_ptr<AllianceReportTroopItem> RallyBlock(const Obj& parent)
{
    auto o = Child(parent, std::string(AllianceReportTroopItem::TYPE_NAME));
    auto block = std::make_shared<AllianceReportTroopItem>();
    block->bgPlayer = Sprite(o, "bgPlayer", { ReportPanelTemplates::PANEL_WIDTH / 2, -25, 0 }, static_cast<int>(ReportPanelTemplates::PANEL_WIDTH), 50);
    block->lblPlayerName = Label(o, "lblPlayerName", { 60, -25, 0 });
    block->content = Grid(o, "content", { 0, -50, 0 }, ReportPanelTemplates::PANEL_WIDTH, ReportPanelTemplates::TROOP_CELL_HEIGHT, 1);
    // Made under the block's own object and not under parent, so that a copy of the block brings
    // its own troop row along.
    block->itemTemplate = TroopRow(o);
    o->Attach(block);
    Hidden(o);
    return block;
}

// Put together by hand instead of through NewRow and Shelve, so the Hidden call at the end is what
// keeps the template from showing.
std::shared_ptr<ReportBonusItem> BonusLine(const Obj& parent)
{
    auto o = Child(parent, "bonusItem");
    auto line = std::make_shared<ReportBonusItem>();
    line->lblBonus = Label(o, "lblBonus", { 20, 0, 0 });
    auto value = Label(o, "lblBonusValue", { 380, 0, 0 });
    value->SetEffectStyle(engine::UILabel::Effect::Outline);
    line->lblBonusValue = value;
    line->imgArrow = Sprite(o, "imgArrow", { 460, 0, 0 }, 24, 30);
    o->Attach(line);
    Hidden(o);
    return line;
}

// Not hidden, unlike the line templates: the resource panel shows these lines themselves and makes
// no copies of them.
std::shared_ptr<ReportResourceItem> ResourceLine(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto line = std::make_shared<ReportResourceItem>();
    line->lblTitle = Label(o, "lblTitle", { 0, 0, 0 });
    line->lblNumber = Label(o, "lblNumber", { 200, 0, 0 });
    o->Attach(line);
    return line;
}

// Adds a mark for a first reward to the common reward cell. The picture's centre, (65, -60), is
// the middle of the 130 by 120 cell that the campsite list lays out.
std::shared_ptr<RewardListItem> RewardCell(const Obj& parent)
{
    auto cell = ReportSections::RewardCell(
        parent, std::string(RewardListItem::TYPE_NAME), { ReportPanelTemplates::REWARD_CELL_WIDTH / 2, -60, 0 }, "ico_item", 100, "lblNumber");
    auto mark = Child(cell->ObjectPtr(), "firstreward", { -30, 30, 0 });
    cell->firstreward = mark;
    cell->lblFirstblood = Label(mark, "lblFirstblood");
    // The label is a child of the mark, so this one switch hides both, and a cell shows neither
    // until the mark is turned on.
    mark->SetActive(false);
    return cell;
}

// Takes builders of the form (parent, name) only. The panel name serves twice, as the end of the
// template path and as the name of the object built under root. The lambda runs after this call
// has returned, so it holds its own copy of the name. The pointer that build returns is dropped,
// since the component stays attached to its object.
template <typename Panel>
void Own(const std::string& panel, std::shared_ptr<Panel> (*build)(const Obj&, const std::string&))
{
    engine::Resources::RegisterTemplate(ReportPanelTemplates::PathOf(panel), [build, panel](const Obj& root) { build(root, panel); });
}

}

std::shared_ptr<PlayerInfoReport> ReportPanelTemplates::PlayerInfo(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto block = std::make_shared<PlayerInfoReport>();
    block->lblTitle = Label(o, "lblTitle", { 20, -20, 0 });
    block->playerIco = Picture(o, "playerIco", { 70, -110, 0 }, 100);
    block->badge = AllianceBadge::Build(o, "badge");
    // Build takes no position, so the badge is moved once it exists.
    block->badge.Get()->ObjectPtr()->SetLocalPosition({ 170, -80, 0 });
    block->lblName = Label(o, "lblName", { 140, -80, 0 });
    block->linkCoord = ReportSections::CoordLink(o, "linkCoord", { 140, -120, 0 });
    block->lblPower = Label(o, "lblPower", { 140, -160, 0 });
    // The figures have a parent of their own, so their y values count from -200: the last pair, at
    // -175, stands at -375 in the panel, above the boost caption at -420.
    auto figures = Child(o, "figures", { 0, -200, 0 });
    Pair(figures, "lblTroops", 0, block->lblTroops, block->lblTroopsNumber);
    Pair(figures, "lblWounded", -35, block->lblWounded, block->lblWoundedNumber);
    Pair(figures, "lblKilled", -70, block->lblKilled, block->lblKilledNumber);
    Pair(figures, "lblSurvived", -105, block->lblSurvived, block->lblSurvivedNumber);
    Pair(figures, "lblTroopsLost", -140, block->lblTroopsLost, block->lblTroopsLostNumber);
    Pair(figures, "lblTrap", -175, block->lblTrap, block->lblTrapNumber);
    block->lblTroopBoost = Label(o, "lblTroopBoost", { 20, -420, 0 });
    block->lblNone = Label(o, "lblNone", { 20, -470, 0 });
    auto throne = Child(o, "throneico", { 440, -40, 0 });
    auto titleIco = std::make_shared<ThroneTitleIco>();
    titleIco->icon = throne->AddComponent<engine::UISprite>();
    throne->Attach(titleIco);
    // The button needs a collider to be hit; this one makes a touch area of 60 by 60 around the
    // icon.
    throne->AddComponent<engine::BoxCollider>()->SetSize({ 60, 60, 0 });
    // The handler is bound by its name as text, so renaming the method in PlayerInfoReport means
    // changing this string too.
    engine::EventDelegate::Add(throne->AddComponent<engine::UIButton>()->OnClick, { block, "ClickThroneIcon" });
    block->throneico = titleIco;
    auto dragonObject = Child(o, "dragon", { 440, -140, 0 });
    auto dragon = std::make_shared<DragonReportItem>();
    dragon->icon = Picture(dragonObject, "icon", {}, 60);
    dragon->level = Label(dragonObject, "level", { 0, -40, 0 });
    dragonObject->Attach(dragon);
    block->dragon = dragon;
    // 500 less a margin of 20 on either side gives 460, which shows six whole boost cells (420)
    // and part of a seventh, a hint that the list scrolls.
    block->listView = SideList(o, "listView", { 20, -440, 0 }, PANEL_WIDTH - 40, BOOST_CELL, BOOST_CELL);
    block->listItem = BoostRow(o);
    o->Attach(block);
    return block;
}

std::shared_ptr<TroopsReport> ReportPanelTemplates::Troops(const Obj& parent, const std::string& name, bool isRed)
{
    auto o = Child(parent, name);
    auto block = std::make_shared<TroopsReport>();
    block->isRed = isRed;
    block->bodyBg = Sprite(o, "bodyBg", { PANEL_WIDTH / 2, 0, 0 }, static_cast<int>(PANEL_WIDTH), 80);
    // With the pivot at the top, a later change of height moves only the lower edge, so the
    // background can grow with its troops while the title keeps its place. The border is set up
    // alike and has to be resized along with it.
    block->bodyBg.Get()->SetPivot(engine::UIWidget::Pivot::Top);
    block->border = Sprite(o, "border", { PANEL_WIDTH / 2, 0, 0 }, static_cast<int>(PANEL_WIDTH), 80);
    block->border.Get()->SetPivot(engine::UIWidget::Pivot::Top);
    block->lblTitle = Label(o, "lblTitle", { 20, -20, 0 });
    // The grid and the rallys holder start at the same point under the title, so lines put into
    // both at once would lie on top of each other.
    block->grid = Grid(o, "grid", { 0, -60, 0 }, PANEL_WIDTH, TROOP_CELL_HEIGHT, 1);
    block->rallys = Child(o, "rallys", { 0, -60, 0 });
    block->lblNoTroop = Label(o, "lblNoTroop", { PANEL_WIDTH / 2, -120, 0 });
    block->itemTemplate = TroopRow(o);
    // The block carries a troop row of its own, apart from the itemTemplate above, which is the
    // panel's own.
    block->allianceTemplate = RallyBlock(o);
    o->Attach(block);
    return block;
}

std::shared_ptr<BonusReport> ReportPanelTemplates::Bonus(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto panel = std::make_shared<BonusReport>();
    // Background and border start at BonusReport's own height for an empty body, so the panel as
    // built agrees with the component that resizes it.
    panel->bodyBg = Sprite(o, "bodyBg", { PANEL_WIDTH / 2, 0, 0 }, static_cast<int>(PANEL_WIDTH), BonusReport::EMPTY_BODY);
    panel->bodyBg.Get()->SetPivot(engine::UIWidget::Pivot::Top);
    panel->border = Sprite(o, "border", { PANEL_WIDTH / 2, 0, 0 }, static_cast<int>(PANEL_WIDTH), BonusReport::EMPTY_BODY);
    panel->border.Get()->SetPivot(engine::UIWidget::Pivot::Top);
    panel->lblTitleBg = Sprite(o, "lblTitleBg", { 20, -20, 0 }, 100, 36);
    panel->lblTitle = Label(o, "lblTitle", { 20, -20, 0 });
    panel->lblNoBonus = Label(o, "lblNoBonus", { PANEL_WIDTH / 2, -80, 0 });
    // Lines start at -60 and take 50 each, so three bonuses reach down to -210.
    panel->content = Grid(o, "content", { 0, -60, 0 }, PANEL_WIDTH, BONUS_CELL_HEIGHT, 1);
    panel->bonusItem = BonusLine(o);
    o->Attach(panel);
    return panel;
}

// Laid out 1040 wide and centred on 520, not on PANEL_WIDTH: this panel spans the whole report
// row, where the player panels are 500 wide.
std::shared_ptr<ResourceReport> ReportPanelTemplates::Resource(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto block = std::make_shared<ResourceReport>();
    block->bgBorder = Sprite(o, "bgBorder", { 520, 0, 0 }, 1040, ResourceReport::LOW_HEIGHT);
    block->bgBorder.Get()->SetPivot(engine::UIWidget::Pivot::Top);
    block->border = Sprite(o, "border", { 520, 0, 0 }, 1040, ResourceReport::LOW_HEIGHT);
    block->border.Get()->SetPivot(engine::UIWidget::Pivot::Top);
    block->bg = Sprite(o, "bg", { 520, -20, 0 }, 1000, 100);
    auto tabGroup = Child(o, "tab", { 40, 0, 0 });
    block->bgTab = Sprite(tabGroup, "bgTab", {}, 200, 40);
    // No field keeps this sprite; its name, a constant of ResourceReport, is the only way to find
    // it under the tab.
    Sprite(tabGroup, std::string(ResourceReport::GRADIENT_CHILD), {}, 200, 40);
    auto title = Label(tabGroup, "lblTitle");
    title->SetEffectStyle(engine::UILabel::Effect::Outline);
    block->lblTitle = title;
    auto lines = Child(o, "content", { 60, -60, 0 });
    block->content = lines;
    // Two columns 480 apart and two rows 50 apart, measured from the content object.
    block->wood = ResourceLine(lines, "wood", { 0, 0, 0 });
    block->food = ResourceLine(lines, "food", { 480, 0, 0 });
    block->stone = ResourceLine(lines, "stone", { 0, -50, 0 });
    block->ore = ResourceLine(lines, "ore", { 480, -50, 0 });
    o->Attach(block);
    return block;
}

std::shared_ptr<ReportCampsite> ReportPanelTemplates::Campsite(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto block = std::make_shared<ReportCampsite>();
    block->lblTitle = Label(o, "lblTitle", { 40, -20, 0 });
    block->lblFailed = Label(o, "lblFailed", { 520, -100, 0 });
    // The clip runs from 70 to 970, which leaves 70 on either side of a 1040 wide row, and shows
    // six whole reward cells (780) and most of a seventh. The failure label lies within the same
    // area, so the two share one place.
    block->listView = SideList(o, "listView", { 70, -50, 0 }, REWARD_CLIP_WIDTH, 120, REWARD_CELL_WIDTH);
    block->itemTemplate = RewardCell(o);
    o->Attach(block);
    return block;
}

// Builds the whole row once, both sides and every group included, so that showing a report only
// needs data and switches. Groups nest, and a child's place counts from its group.
std::shared_ptr<ReportListItem> ReportPanelTemplates::ReportRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<ReportListItem>(parent);
    row->lblTitle = Label(o, "lblTitle", { 40, -40, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -40, 0 });
    row->linkCoord = ReportSections::CoordLink(o, "linkCoord", { 400, -40, 0 });
    auto protection = Child(o, "playerInfo", { 0, -90, 0 });
    row->playerInfo = protection;
    row->npc_ico = Picture(protection, "npc_ico", { 80, -60, 0 }, 100);
    row->lblfailDesc = Label(protection, "lblfailDesc", { 160, -60, 0 });
    // Built switched off, like the noReport group below, so the row has to turn it on to show it.
    // The resource and other groups start switched on.
    protection->SetActive(false);
    auto res = Child(o, "resGroup", { 0, -60, 0 });
    row->resGroup = res;
    row->resource = Resource(res, "resource");
    // Raised by 124, which has to be added to every y below it: the details button at -380 stands
    // at -256 in the row, and the details clip at -420 stands at -296.
    auto other = Child(o, "otherGroup", { 0, 124, 0 });
    row->otherGroup = other;
    row->campsite = Campsite(other, "campsite");
    row->campsite.Get()->ObjectPtr()->SetLocalPosition({ 0, -220, 0 });
    auto noReport = Child(other, "noReportGroup", { 0, -300, 0 });
    row->noReportGroup = noReport;
    row->lblNoReportTip = Label(noReport, "lblNoReportTip", { 520, 0, 0 });
    noReport->SetActive(false);
    // The clip stays still while its child "details" is moved by the tween, so the panels slide in
    // and out at the clip's edge. A tween on the clip's own object would carry the window along
    // with its content. No clip region is set here, unlike in SideList.
    auto details = Child(other, "detailsClip", { 0, -420, 0 });
    auto clip = details->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    row->detailsPanel = clip;
    auto moving = Child(details, "details");
    row->details = moving;
    auto tween = moving->AddComponent<engine::TweenPosition>();
    tween->Duration = 0.3f;
    // Switched off so that the panels do not slide as soon as the row is made. When a run ends,
    // the row's TweenComplete is called by name.
    tween->SetEnabled(false);
    tween->AddOnFinished(row, "TweenComplete");
    row->detailsTween = tween;
    // The two sides are built at the same origin, so telling them apart by position is left to
    // later code.
    row->attacker = PlayerInfo(moving, "attacker");
    row->defender = PlayerInfo(moving, "defender");
    auto attackerTroops = Troops(moving, "attackerTroops", true);
    auto defenderTroops = Troops(moving, "defenderTroops", false);
    // The boost list of the player panel ends at -510 (-440 less 70), so the troops start 10 below
    // it. The bonus panels get no place here.
    for (const auto& troops : { attackerTroops, defenderTroops })
        troops->ObjectPtr()->SetLocalPosition({ 0, -520, 0 });
    row->attackerTroops = attackerTroops;
    row->defenderTroops = defenderTroops;
    row->attackerBonus = Bonus(moving, "attackerBonus");
    row->defenderBonus = Bonus(moving, "defenderBonus");
    auto more = Button(other, "btnDetails", { 520, -380, 0 }, row, "OnDetails");
    row->btnDetails = more;
    // Label and arrow are children of the button, so they move and hide with it.
    row->lblDetails = Label(more->ObjectPtr(), "lblDetails");
    row->icoArrow = Sprite(more->ObjectPtr(), "icoArrow", { 60, 0, 0 }, 30, 20);
    // In front of the row's touch area, so a tap on it reaches the button.
    row->shardBtn = Button(o, "shardBtn", { 900, -40, -1 }, row, "Share");
    return ReportSections::Shelve(o, row);
}

std::shared_ptr<NoMonsterListItem> ReportPanelTemplates::NoMonsterRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<NoMonsterListItem>(parent);
    row->lblResType = Label(o, "lblResType", { 160, -40, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -40, 0 });
    auto mark = Child(o, "newFlag", { 100, -30, 0 });
    row->newFlag = mark;
    // The text hangs under the mark, so switching newFlag alone shows or hides both.
    row->lblFlag = Label(mark, "lblFlag");
    row->ico_monster = Picture(o, "ico_monster", { 80, -98, 0 }, 120);
    row->lblDesc = Label(o, "lblDesc", { 160, -100, 0 });
    row->linkCoord = ReportSections::CoordLink(o, "linkCoord", { 160, -140, 0 });
    return ReportSections::Shelve(o, row);
}

void ReportPanelTemplates::Register()
{
    Own<PlayerInfoReport>("PlayerInfoReport", &PlayerInfo);
    // Troops takes a third argument and so does not fit Own. The template made on its own is the
    // side without the red flag; a report row passes the flag for each side itself.
    engine::Resources::RegisterTemplate(PathOf("TroopsReport"), [](const Obj& root) { Troops(root, "TroopsReport", false); });
    Own<BonusReport>("BonusReport", &Bonus);
    Own<ResourceReport>("ResourceReport", &Resource);
    Own<ReportCampsite>("ReportCampsite", &Campsite);
}
