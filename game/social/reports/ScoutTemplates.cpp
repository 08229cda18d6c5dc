/*
 * Builds in code the object trees for the scout, reside and transport reports and registers their
 * builders by message type or page. Small helpers make the recurring parts (frames, troop grids,
 * section headers), larger ones assemble a section, and the row functions put sections together
 * into the item template of a list. The scout row serves both the mail page and the shared report
 * dialog. Positions and sizes given here are starting values: the section classes resize frames
 * and place blocks once a report is filled in.
 */
#include "game/social/reports/ScoutTemplates.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "game/social/ReportLayout.h"
#include "game/social/ReportSections.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageTemplates.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/ReportPanelTemplates.h"
#include "game/social/reports/ResideListItem.h"
#include "game/social/reports/ResideTemplate.h"
#include "game/social/reports/ResourceReport.h"
#include "game/social/reports/ScoutDefenseDoubleTroopItem.h"
#include "game/social/reports/ScoutListItem.h"
#include "game/social/reports/ScoutPlayer.h"
#include "game/social/reports/ScoutReinforce.h"
#include "game/social/reports/ScoutResource.h"
#include "game/social/reports/ScoutSingleDialog.h"
#include "game/social/reports/ScoutTemplate.h"
#include "game/social/reports/ScoutTroopSections.h"
#include "game/social/reports/TransportTemplate.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using namespace TemplateParts;
using T = MessageContentType;

constexpr float WIDTH = ReportSections::LIST_WIDTH;
// Centre of a row whose left edge is x 0, and the place where the right-hand troop cell begins.
constexpr float HALF = WIDTH / 2;
// The same header height as an int, for sprite sizes; positions can use the float.
constexpr int HEADER = static_cast<int>(ScoutTemplates::SECTION_HEADER);

void Hidden(const Obj& o) { o->SetActive(false); }

// A sprite hanging from its top edge, as the sections grow downwards.
std::shared_ptr<engine::UISprite> Frame(const Obj& parent, const std::string& name, float y, int height)
{
    // Centred across the row, so x is HALF while the sprite spans the full width.
    auto s = Sprite(parent, name, { HALF, y, 0 }, static_cast<int>(WIDTH), height);
    // With the pivot at the top, y is the upper edge and a later SetHeight moves the lower edge
    // alone. A frame at y -40 that grows from 100 to 200 still begins at -40.
    s->SetRawPivot(engine::UIWidget::Pivot::Top);
    return s;
}

// One grid line takes the full width, because a row already holds two troops side by side.
// CellHeight matters beyond the grid: ScoutReinforceTroopReportItem multiplies it by the number of
// rows to get its own height.
std::shared_ptr<engine::UIGrid> TroopGrid(const Obj& parent, engine::Vector3 at)
{
    auto grid = Child(parent, "grid", at)->AddComponent<engine::UIGrid>();
    grid->CellWidth = WIDTH;
    grid->CellHeight = ScoutTemplates::TROOP_CELL_HEIGHT;
    grid->MaxPerLine = 1;
    return grid;
}

// Offsets are from the cell's own corner, so the left and right cells share one layout and differ
// just in x.
std::shared_ptr<ScoutDefenseTroopItem> TroopCell(const Obj& parent, const std::string& name, float x)
{
    auto o = Child(parent, name, { x, 0, 0 });
    auto cell = o->AddComponent<ScoutDefenseTroopItem>();
    cell->ico = Picture(o, "ico", { 60, -60, 0 }, 100);
    cell->lblName = Label(o, "lblName", { 130, -30, 0 });
    cell->lblCount = Label(o, "lblCount", { 130, -75, 0 });
    cell->lblLevel = Label(o, "lblLevel", { 20, -20, 0 });
    return cell;
}

// Gives the row template that the troop grids are filled from: the left cell starts at x 0, the
// right one at the middle.
std::shared_ptr<ScoutDefenseDoubleTroopItem> DoubleRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<ScoutDefenseDoubleTroopItem>(parent);
    row->left = TroopCell(o, "left", 0);
    row->right = TroopCell(o, "right", HALF);
    return ReportSections::Shelve(o, row);
}

// What the troop, trap and wounded sections and the reinforcements share: the header
// strip with title and count, the frame, the tab and the body.
template <typename S>
void SectionParts(const Obj& o, S& section)
{
    // The three frames start at header height, the same folded state that ScoutReinforce returns
    // to for a rough report without players.
    section.header = Frame(o, "header", 0, HEADER);
    section.background = Frame(o, "background", 0, HEADER);
    section.border = Frame(o, "border", 0, HEADER);
    // The width of 100 is provisional: ScoutReinforce stretches its own to the title's width plus
    // 73, so a title 200 wide gets 273.
    section.titleBg = Sprite(o, "titleBg", { 20, -30, 0 }, 100, 40);
    section.lblTitle = Label(o, "lblTitle", { 20, -30, 0 });
    section.lblCount = Label(o, "lblCount", { WIDTH - 200, -30, 0 });
    section.tab = Sprite(o, "tab", { 40, -HEADER, 0 }, 200, 30);
    section.bar = Sprite(o, "bar", { HALF, -HEADER, 0 }, static_cast<int>(WIDTH), 6);
    // Begins right under the header, so that hiding the body leaves title and count in view.
    section.body = Child(o, "body", { 0, -ScoutTemplates::SECTION_HEADER, 0 });
}

// S has to offer the fields that SectionParts sets, plus grid and rowTemplate; the troop, trap and
// wounded sections are built from it.
template <typename S>
std::shared_ptr<S> CountSection(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto section = std::make_shared<S>();
    SectionParts(o, *section);
    // The grid lies inside the body and disappears with it, while the row template hangs on the
    // section itself.
    section->grid = TroopGrid(section->body.Get(), { 0, -20, 0 });
    section->rowTemplate = DoubleRow(o);
    // Attached last, when the section's references are already set.
    o->Attach(section);
    return section;
}

// Template for one reinforcing player: a strip 60 high for name and level, with the troops under
// it.
std::shared_ptr<ScoutReinforceTroopReportItem> ReinforceBlock(const Obj& parent)
{
    auto o = Child(parent, std::string(ScoutReinforceTroopReportItem::TYPE_NAME));
    auto block = std::make_shared<ScoutReinforceTroopReportItem>();
    auto bg = Child(o, "background", { HALF, -30, 0 })->AddComponent<engine::UITexture>();
    bg->SetDimensions(static_cast<int>(WIDTH), 60);
    block->background = bg;
    block->lblName = Label(o, "lblName", { 40, -30, 0 });
    block->lblLevel = Label(o, "lblLevel", { WIDTH - 200, -30, 0 });
    // The 60 is more than a position: setData reads it back as the part of the block's height
    // above the rows. It matches the background's height, so moving one calls for moving the
    // other.
    block->grid = TroopGrid(o, { 0, -60, 0 });
    block->rowTemplate = DoubleRow(o);
    o->Attach(block);
    // The template itself stays out of sight; ScoutReinforce switches on the copies it makes.
    Hidden(o);
    return block;
}

std::shared_ptr<ScoutReinforce> Reinforce(const Obj& parent)
{
    auto o = Child(parent, "reinforce");
    auto section = std::make_shared<ScoutReinforce>();
    SectionParts(o, *section);
    // Holds the player blocks, stacked downwards from its origin. The template sits outside it, so
    // clearing the content for a new report does not touch the template.
    section->content = Child(section->body.Get(), "content", { 0, -20, 0 });
    section->blockTemplate = ReinforceBlock(o);
    o->Attach(section);
    return section;
}

// The line's y is its middle, with the icon and three labels level on it; the x of the two amounts
// matches the column headings in Resource.
std::shared_ptr<ScoutResourceItem> ResourceLine(const Obj& parent, const std::string& name, float y, const std::string& icon)
{
    auto o = Child(parent, name, { 0, y, 0 });
    auto line = o->AddComponent<ScoutResourceItem>();
    auto ico = Sprite(o, "ico", { 60, 0, 0 }, 40, 40);
    ico->SetSpriteName(icon);
    line->ico = ico;
    line->lblName = Label(o, "lblName", { 100, 0, 0 });
    line->lblHeld = Label(o, "lblHeld", { 400, 0, 0 });
    line->lblNotCollect = Label(o, "lblNotCollect", { 700, 0, 0 });
    return line;
}

std::shared_ptr<ScoutResource> Resource(const Obj& parent)
{
    auto o = Child(parent, "resource");
    auto section = std::make_shared<ScoutResource>();
    section->background = Frame(o, "background", 0, ScoutResource::BASE_HEIGHT);
    section->border = Frame(o, "border", 0, ScoutResource::BASE_HEIGHT);
    section->titleBg = Sprite(o, "titleBg", { 20, -30, 0 }, 100, 40);
    section->lblTitle = Label(o, "lblTitle", { 20, -30, 0 });
    section->lblHeld = Label(o, "lblHeld", { 400, -70, 0 });
    section->lblNotCollect = Label(o, "lblNotCollect", { 700, -70, 0 });
    // The line positions go with the heights in ScoutResource: wood and food at -110 and -150 lie
    // within the base of 180, stone at -200 within 230 and ore at -250 within 280. Changing one
    // set means changing the other.
    section->wood = ResourceLine(o, "wood", -110, "ico_wood");
    section->food = ResourceLine(o, "food", -150, "ico_food");
    section->stone = ResourceLine(o, "stone", -200, "ico_stone");
    section->ore = ResourceLine(o, "ore", -250, "ico_ore");
    o->Attach(section);
    return section;
}

// Used twice in a scout row, for the city and for lastlogout, which differ in name and text but
// not in layout.
std::shared_ptr<ScoutDefenseCity> Strip(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto section = std::make_shared<ScoutDefenseCity>();
    section->header = Frame(o, "header", 0, HEADER);
    section->lblTitle = Label(o, "lblTitle", { 40, -30, 0 });
    section->lblNumber = Label(o, "lblNumber", { WIDTH - 300, -30, 0 });
    o->Attach(section);
    return section;
}

std::shared_ptr<ScoutPlayer> PlayerHead(const Obj& parent)
{
    auto o = Child(parent, "player");
    auto head = std::make_shared<ScoutPlayer>();
    head->lblTitle = Label(o, "lblTitle", { 40, -40, 0 });
    head->lblTime = Label(o, "lblTime", { WIDTH - 200, -40, 0 });
    // Reaches from y -80 down to -240. Title and time sit above it, and the avatar's -160 is its
    // middle.
    head->border = Frame(o, "border", -80, 160);
    head->avatar = Picture(o, "avatar", { 100, -160, 0 }, 120);
    head->lblName = Label(o, "lblName", { 200, -120, 0 });
    head->lblLevel = Label(o, "lblLevel", { 200, -170, 0 });
    head->linkCoord = ReportSections::CoordLink(o, "linkCoord", { 200, -210, 0 });
    o->Attach(head);
    return head;
}

// The row template is set before the component is attached, as in the other list builders here.
void BuildScoutTemplate(const Obj& root)
{
    auto tmpl = ReportSections::ListTemplate<ScoutTemplate>(root, ScoutTemplate::ITEM_DEFAULT_HEIGHT);
    tmpl->itemTemplate = ScoutTemplates::ScoutRow(root);
    root->Attach(tmpl);
}

void BuildScoutDialog(const Obj& root)
{
    root->AddComponent<ReportLayout>();
    // The list is shifted left by half its width, so rows that start at x 0 lie centred on the
    // dialog.
    auto dialog = ReportSections::ListTemplate<ScoutSingleDialog>(root, ScoutTemplate::ITEM_DEFAULT_HEIGHT, { -HALF, 250, 0 });
    dialog->itemTemplate = ScoutTemplates::ScoutRow(root);
    root->Attach(dialog);
    // Added after the dialog component, so the view is already on the object when this one
    // arrives.
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

void BuildResideTemplate(const Obj& root)
{
    auto tmpl = ReportSections::ListTemplate<ResideTemplate>(root, ResideTemplate::ITEM_DEFAULT_HEIGHT);
    tmpl->itemTemplate = ScoutTemplates::ResideRow(root);
    root->Attach(tmpl);
}

void BuildTransportTemplate(const Obj& root)
{
    auto tmpl = ReportSections::ListTemplate<TransportTemplate>(root, TransportTemplate::ITEM_HEIGHT);
    tmpl->itemTemplate = ScoutTemplates::TransportRow(root);
    root->Attach(tmpl);
}

// Ties a message type to the function that builds its page; a further kind of report needs a
// builder and an entry here.
constexpr MessageTemplates::Template TEMPLATES[] {
    { T::SCOUT, &BuildScoutTemplate },
    { T::RESIDE, &BuildResideTemplate },
    { T::TRANSPORT, &BuildTransportTemplate },
};

// Used by both Register and AddTo, so the two work from the same pages.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::SCOUT_CONTENT, &BuildScoutDialog },
};

}

// Builds a complete scout row with its sections at the row's origin; none gets a position here, so
// they overlap until the row is laid out. Wounded, rallying and rallied are one class under three
// names.
std::shared_ptr<ScoutListItem> ScoutTemplates::ScoutRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<ScoutListItem>(parent);
    row->player = PlayerHead(o);
    row->resource = Resource(o);
    row->city = Strip(o, "city");
    row->troop = CountSection<ScoutDefenseTroop>(o, "troop");
    row->reinforce = Reinforce(o);
    row->trap = CountSection<ScoutTrap>(o, "trap");
    row->wounded = CountSection<ScoutWounded>(o, "wounded");
    row->rallying = CountSection<ScoutWounded>(o, "rallying");
    row->rallied = CountSection<ScoutWounded>(o, "rallied");
    row->bonus = ReportPanelTemplates::Bonus(o, "bonus");
    row->lastlogout = Strip(o, "lastlogout");
    auto share = Child(o, "shardBtn", { WIDTH - 100, -40, 0 });
    share->AddComponent<engine::BoxCollider>()->SetSize({ 80, 80, 0 });
    auto tap = share->AddComponent<engine::UIButton>();
    // The handler is given by name, so the text has to match the method of ScoutListItem; a rename
    // there would not be caught by the type system.
    engine::EventDelegate::Add(tap->OnClick, { row, "Share" });
    row->shardBtn = tap;
    // Hidden at first. The mail page switches the button on for its rows, and the shared dialog
    // keeps it off.
    Hidden(share);
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetCenter({ HALF, 0, 0 });
    // Spans the row's width but starts with no height, as the height depends on the report shown.
    box->SetSize({ WIDTH, 0, 0 });
    return ReportSections::Shelve(o, row);
}

// Both frames begin at -40, under the title line, and start at the height for one row of troops.
// The grid follows at -100, below the totals.
std::shared_ptr<ResideListItem> ScoutTemplates::ResideRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<ResideListItem>(parent);
    row->background = Frame(o, "background", -40, ResideListItem::ONE_ROW_HEIGHT);
    row->border = Frame(o, "border", -40, ResideListItem::ONE_ROW_HEIGHT);
    row->lblTitle = Label(o, "lblTitle", { 40, -20, 0 });
    row->linkCoord = ReportSections::CoordLink(o, "linkCoord", { 300, -20, 0 });
    row->lblTime = Label(o, "lblTime", { WIDTH - 200, -20, 0 });
    row->totalBg = Sprite(o, "totalBg", { 40, -70, 0 }, 100, 40);
    row->lblTotal = Label(o, "lblTotal", { 40, -70, 0 });
    row->lblTroopNumber = Label(o, "lblTroopNumber", { 300, -70, 0 });
    row->grid = TroopGrid(o, { 0, -100, 0 });
    row->rowTemplate = DoubleRow(o);
    return ReportSections::Shelve(o, row);
}

std::shared_ptr<TransportListItem> ScoutTemplates::TransportRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<TransportListItem>(parent);
    row->lblTitle = Label(o, "lblTitle", { 40, -30, 0 });
    row->linkCoord = ReportSections::CoordLink(o, "linkCoord", { 300, -30, 0 });
    row->lblTime = Label(o, "lblTime", { WIDTH - 200, -30, 0 });
    row->resource = ReportPanelTemplates::Resource(o, "resource");
    // The panel comes from a shared builder that is given no position here, so it is moved
    // afterwards, to just below the title line.
    row->resource.Get()->ObjectPtr()->SetLocalPosition({ 0, -70, 0 });
    return ReportSections::Shelve(o, row);
}

// Hands over the message templates and the dialog page separately, as they are looked up by
// different keys: message type and content id.
void ScoutTemplates::Register()
{
    MessageTemplates::Register(TEMPLATES);
    FrameTemplates::RegisterPages(PAGES);
}

void ScoutTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
