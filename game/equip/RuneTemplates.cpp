/*
 * Builds the widget trees of three rune pages in code and hands them to FrameTemplates through one
 * table, PAGES. Each page builder creates its view object, stores the parts it makes in the view's
 * fields, attaches the view to the root and adds __RegisterMediator last. The repeated pieces
 * nest: a rune cell serves as template inside a set cell, and a set cell inside a group row.
 * Clicks are bound by method name as plain strings, so a handler renamed in a view class has to be
 * renamed here as well; the compiler won't notice a mismatch.
 */
#include "game/equip/RuneTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/RuneDialog.h"
#include "game/equip/RuneDialogDetails.h"
#include "game/equip/RuneDialogUse.h"
#include "game/equip/RuneItem.h"
#include "game/march/MapListTemplate.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include <array>
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// The height that all three pages give to their ReportLayout.
constexpr float CONTENT_HEIGHT = 600;
// Kept a whole number because sprite and picture sizes are cast to int elsewhere in this code;
// CELL / 2 is an integer division, 45 here, and an odd size would round down.
constexpr int CELL = 90;
// Two set cells of SET_WIDTH side by side take 800, which leaves 10 at either edge.
constexpr float ROW_WIDTH = 820;
constexpr float SET_WIDTH = 400;
constexpr float SET_HEIGHT = 120;

// A perLine of 1 gives a single column, as BuildDetails uses for its bonus lines.
std::shared_ptr<engine::UIGrid> Grid(const Obj& parent, const std::string& name, engine::Vector3 at, float width, float height, int perLine)
{
    auto grid = Child(parent, name, at)->AddComponent<engine::UIGrid>();
    grid->CellWidth = width;
    grid->CellHeight = height;
    grid->MaxPerLine = perLine;
    return grid;
}

// A rune cell, hidden; clipped cells draw their grey look through the icon's material.
std::shared_ptr<RuneItem> RuneCell(const Obj& parent, bool clipped, bool withCount)
{
    auto o = Child(parent, std::string(RuneItem::TYPE_NAME));
    auto cell = std::make_shared<RuneItem>();
    auto bg = Sprite(o, "bg", {}, CELL, CELL);
    // Starts hidden; the cell keeps the object rather than the sprite, so it can switch the whole
    // background on and off.
    bg->Object()->SetActive(false);
    cell->bg = bg->ObjectPtr();
    cell->icoRune = Picture(o, "icoRune", {}, CELL - 10);
    // Each clipped cell gets a material of its own, so greying one icon leaves its neighbours
    // alone. The shader name is the one Register declares together with _isGray.
    if (clipped)
        cell->icoRune.Get()->SetMaterial(engine::Material::Create(RuneTemplates::ICON_SHADER));
    cell->lblLevel = Label(o, "lblLevel", { 0, CELL / 2 - 12, 0 });
    // Without a count the label isn't created and lblNumber stays unbound, so code that uses it
    // has to allow for that.
    if (withCount)
        cell->lblNumber = Label(o, "lblNumber", { CELL / 2 - 16, -CELL / 2 + 12, 0 });
    auto select = Child(o, "select");
    Sprite(select, "mark", {}, CELL, CELL);
    select->SetActive(false);
    cell->select = select;
    // The collider covers the full cell, but no button is added here; BuildBox puts one on its own
    // copy.
    o->AddComponent<engine::BoxCollider>()->SetSize({ CELL, CELL, 0 });
    o->Attach(cell);
    o->SetActive(false);
    return cell;
}

// One set as a cell, hidden: its name on top and its runes in a grid of four. Four runes of 90
// take 360 of the 400 width. The collider is wider than the background by 10, so neighbouring
// cells leave no dead strip between them.
std::shared_ptr<RuneSetItem> SetCell(const Obj& parent)
{
    auto o = Child(parent, std::string(RuneSetItem::TYPE_NAME));
    auto cell = std::make_shared<RuneSetItem>();
    Sprite(o, "bg", {}, static_cast<int>(SET_WIDTH - 10), static_cast<int>(SET_HEIGHT - 10));
    cell->lblBuffName = Label(o, "lblBuffName", { 0, 40, 0 });
    auto selected = Child(o, "selected");
    Sprite(selected, "mark", { 170, 40, 0 });
    selected->SetActive(false);
    cell->selected = selected;
    cell->grid = Grid(o, "grid", { -150, -10, 0 }, CELL, CELL, 4);
    // Built as clipped, since these cells end up inside the scrolling list.
    cell->itemTemplate = RuneCell(o, true, false);
    o->AddComponent<engine::BoxCollider>()->SetSize({ SET_WIDTH, SET_HEIGHT, 0 });
    // Lets a drag that starts on the cell scroll the list, as the cell's collider would otherwise
    // take the touch.
    o->AddComponent<engine::UIDragScrollView>();
    o->Attach(cell);
    auto button = o->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(button->OnClick, { cell, "ClickItem" });
    o->SetActive(false);
    return cell;
}

// A group of sets under a title. Unlike the rune and set cells, the row stays active itself;
// BuildList hides it through its parent.
std::shared_ptr<RuneSetItemList> GroupRow(const Obj& parent)
{
    auto o = Child(parent, std::string(RuneSetItemList::TYPE_NAME));
    auto row = std::make_shared<RuneSetItemList>();
    // Centred at half the row's width and half its own height of 70, so the title spans 0 to 820
    // across and 0 to -70 down from the row's origin.
    auto title = Child(o, "title", { ROW_WIDTH / 2, -35, 0 });
    title->AddComponent<engine::BoxCollider>()->SetSize({ ROW_WIDTH, 70, 0 });
    title->AddComponent<engine::UIDragScrollView>();
    row->lblRankValue = Label(title, "lblRankValue", { -300, 0, 0 });
    row->lblAvaliable = Label(title, "lblAvaliable", { 150, 0, 0 });
    row->extendOpen = Sprite(title, "extendOpen", { 370, 0, 0 })->ObjectPtr();
    // Lies exactly over extendOpen, so one of the two is hidden from the start.
    auto close = Sprite(title, "extendClose", { 370, 0, 0 });
    close->Object()->SetActive(false);
    row->extendClose = close->ObjectPtr();
    row->gridBg = Sprite(o, "gridBg", { ROW_WIDTH / 2, -80, 0 }, static_cast<int>(ROW_WIDTH), 10);
    row->gridFrame = Sprite(o, "gridFrame", { ROW_WIDTH / 2, -80, 0 }, static_cast<int>(ROW_WIDTH), 10);
    // The origin is the centre of the first cell: 400 / 2 + 10 = 210 across, and -70 - 120 / 2 =
    // -130 down, which puts the cell's top edge right under the title.
    row->grid = Grid(o, "grid", { SET_WIDTH / 2 + 10, -70 - SET_HEIGHT / 2, 0 }, SET_WIDTH, SET_HEIGHT, 2);
    row->itemTemplate = SetCell(o);
    o->Attach(row);
    // The button sits on the title, not on the row, so a tap on a set below doesn't count as a tap
    // on the title.
    auto button = title->AddComponent<engine::UIButton>();
    engine::EventDelegate::Add(button->OnClick, { row, "ClickTitle" });
    return row;
}

// Both view arguments must be the same object: the reference receives the fields, the shared
// pointer becomes the target of the click.
void Help(const Obj& root, BaseRuneDialog& view, const std::shared_ptr<BaseRuneDialog>& target)
{
    // Below the window's close button in the corner.
    view.btnHelp = Button(root, "btnHelp", { 900, -90, 0 }, target, "OnClickHelp");
    view.helpContent = TemplateParts::HelpPanel(root);
}

void BuildList(const Obj& root)
{
    auto view = std::make_shared<RuneDialog>();
    auto header = Child(root, "header", { 60, -40, 0 });
    view->lblActiveRune = Label(header, "lblActiveRune", { 0, 0, 0 });
    view->grid = Grid(header, "grid", { 40, -70, 0 }, CELL, CELL, 6);
    // The active set's runes sit in the header, outside the list view, so they need no clipped
    // material.
    view->runeItemTemplate = RuneCell(header, false, false);
    // Under the active set, down to the window's foot.
    view->listView = MapListTemplate::Build(root, "listView", { 60, -170, 0 }, ZRListView::Movement::Vertical, ROW_WIDTH,
        RuneSetItemList::COLLAPSED_HEIGHT, ROW_WIDTH, 400);
    // Shown, on a hidden shelf: the list's copies of it show as they are made.
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    view->itemTemplate = GroupRow(shelf);
    Help(root, *view, view);
    root->AddComponent<ReportLayout>()->height = CONTENT_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// The details page: runes with their counts, a column of bonus lines and the two action buttons.
void BuildDetails(const Obj& root)
{
    auto view = std::make_shared<RuneDialogDetails>();
    view->runeGrid = Grid(root, "runeGrid", { 300, -80, 0 }, CELL, CELL, 4);
    view->itemTemplate = RuneCell(root, false, true);
    view->grid = Grid(root, "grid", { 200, -220, 0 }, 600, 40, 1);
    // Template of one bonus line. The value starts 400 to the right of the name, within the 600 by
    // 40 cell of the grid above.
    auto line = Child(root, "RuneBuffLabel");
    auto label = std::make_shared<RuneBuffLabel>();
    label->lblName = Label(line, "lblName");
    label->lblValue = Label(line, "lblValue", { 400, 0, 0 });
    line->Attach(label);
    line->SetActive(false);
    view->labelTemplate = label;
    view->btnActive = Button(root, "btnActive", { 500, -540, 0 }, view, "Active");
    view->btnActive.Get()->Object()->AddComponent<TutorialHighlightTargetMarker>()->ID = "RuneActiveButton";
    view->lblActive = Label(view->btnActive.Get()->ObjectPtr(), "lblActive");
    // Shares its position with btnActive, so the view has to show one of them at a time. Their
    // labels are children of the buttons and hide with them.
    view->btnUnActive = Button(root, "btnUnActive", { 500, -540, 0 }, view, "UnActive");
    view->lblUnActive = Label(view->btnUnActive.Get()->ObjectPtr(), "lblUnActive");
    Help(root, *view, view);
    root->AddComponent<ReportLayout>()->height = CONTENT_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// The parts of one preview slot, returned together so that BuildBox can spread them over the
// view's separate top, left and right fields.
struct PreviewParts {
    std::shared_ptr<engine::UITexture> icon;
    Obj frame;
    std::shared_ptr<engine::UILabel> level;
    std::shared_ptr<engine::UITweener> blink;
};

// Builds one slot, prefixing its parts with the name: "top" gives topBG, topRune, topLevel and
// topEffect. The sizes step outward from the icon's 90 to a frame of 100 and an effect of 110, so
// both show around it.
PreviewParts Preview(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    PreviewParts parts;
    auto frame = Sprite(o, name + "BG", {}, CELL + 10, CELL + 10);
    frame->Object()->SetActive(false);
    parts.frame = frame->ObjectPtr();
    parts.icon = Picture(o, name + "Rune", {}, CELL);
    parts.level = Label(o, name + "Level", { 0, CELL / 2 + 14, 0 });
    auto blink = Sprite(o, name + "Effect", {}, CELL + 20, CELL + 20)->Object()->AddComponent<engine::TweenAlpha>();
    blink->From = 0.2f;
    blink->To = 1;
    blink->TweenStyle = engine::UITweener::Style::PingPong;
    // Disabled at first, so the slot doesn't pulse between 0.2 and full alpha until the tween is
    // switched on.
    blink->SetEnabled(false);
    parts.blink = blink;
    return parts;
}

void BuildBox(const Obj& root)
{
    auto view = std::make_shared<RuneDialogUse>();
    // A pitch of 96 for cells of 90 leaves a gap of 6.
    view->grid = Grid(root, "grid", { 70, -70, 0 }, CELL + 6, CELL + 6, 5);
    auto cell = RuneCell(root, false, true);
    cell->Object()->AddComponent<engine::UIButton>();
    view->itemTemplate = cell;
    auto preview = Child(root, "preview", { 700, -120, 0 });
    const auto top = Preview(preview, "top", { 0, -40, 0 });
    const auto left = Preview(preview, "left", { -110, -190, 0 });
    const auto right = Preview(preview, "right", { 110, -190, 0 });
    view->topRune = top.icon;
    view->topBG = top.frame;
    view->lblTopLevel = top.level;
    view->topEffect = top.blink;
    view->leftRune = left.icon;
    view->leftBG = left.frame;
    view->leftLevel = left.level;
    view->leftEffect = left.blink;
    view->rightRune = right.icon;
    view->rightBG = right.frame;
    view->rightLevel = right.level;
    view->rightEffect = right.blink;
    // These three objects repeat the positions of the slots above, and successEffect that of the
    // top one. Move a slot and its counterpart has to move too.
    view->topCenter = Child(preview, "topCenter", { 0, -40, 0 });
    view->leftCenter = Child(preview, "leftCenter", { -110, -190, 0 });
    view->rightCenter = Child(preview, "rightCenter", { 110, -190, 0 });
    auto success = Child(preview, "successEffect", { 0, -40, 0 });
    success->SetActive(false);
    view->successEffect = success;
    auto controls = Child(root, "sliderGroup", { 700, -420, 0 });
    auto slider = Child(controls, "slider_use", { -60, 0, 0 })->AddComponent<engine::UISlider>();
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(slider->ObjectPtr(), "foreground", {}, 200, 16));
    engine::EventDelegate::Add(slider->OnChange, { view, "onSliderChange" });
    view->slider_use = slider;
    auto input = Child(controls, "countInput", { 0, -50, 0 })->AddComponent<engine::UIInput>();
    engine::EventDelegate::Add(input->OnSubmit, { view, "onInputReturn" });
    view->countInput = input;
    view->label_useCount = Label(controls, "label_useCount", { 60, -50, 0 });
    // The view keeps no reference to the two step buttons; it just receives their clicks.
    Button(controls, "btnSub", { -200, -50, 0 }, view, "onClickSubCount");
    Button(controls, "btnAdd", { 200, -50, 0 }, view, "onClickAddCount");
    // Hides slider, input, count label and step buttons in one go; the view shows them again
    // through sliderGroup.
    controls->SetActive(false);
    view->sliderGroup = controls;
    view->btnRuse = Button(root, "btnRuse", { 600, -560, 0 }, view, "OnRuse");
    view->lblRuse = Label(view->btnRuse.Get()->ObjectPtr(), "lblRuse");
    view->btnBreak = Button(root, "btnBreak", { 800, -560, 0 }, view, "OnBreak");
    view->lblBreak = Label(view->btnBreak.Get()->ObjectPtr(), "lblBreak");
    view->btnOp = Button(root, "btnOp", { 700, -480, 0 }, view, "OnOp");
    view->lblOp = Label(view->btnOp.Get()->ObjectPtr(), "lblOp");
    Help(root, *view, view);
    root->AddComponent<ReportLayout>()->height = CONTENT_HEIGHT;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Read by both Register and AddTo, so a new page is entered once, here.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::RUNE_DIALOG_CONTENT, &BuildList },
    { ContentID::RUNE_DIALOG_DETAILS, &BuildDetails },
    { ContentID::RUNE_DIALOG_USE, &BuildBox },
};

}

void RuneTemplates::Register()
{
    // The name and the integer property belong to the materials RuneCell creates for clipped
    // icons.
    engine::Shader::Register(ICON_SHADER, { { "_isGray", engine::ShaderPropertyType::Int } });
    FrameTemplates::RegisterPages(PAGES);
}

void RuneTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
