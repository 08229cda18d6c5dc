/*
 * Builds the object trees of six alliance pages in code: each builder makes a view, creates its
 * labels, buttons and lists under the given root and stores them in the view's fields. Buttons get
 * their target together with a handler's name, so that name has to match a method the target
 * offers. Once the fields are set, the view goes to ReportLayout::Page and the root to
 * CentreOnWindow. The PAGES table ties each builder to a content id; Register and AddTo both hand
 * it to FrameTemplates and then pass on to the store, dialog and embassy templates.
 */
#include "game/alliance/AllianceTemplates.h"
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceDialogTemplates.h"
#include "game/alliance/AllianceHelp.h"
#include "game/alliance/AllianceHelpListItem.h"
#include "game/alliance/AllianceSettings.h"
#include "game/alliance/AllianceStoreTemplates.h"
#include "game/alliance/AllianceTutorialView.h"
#include "game/alliance/BadgeItem.h"
#include "game/alliance/CreateAlliance.h"
#include "game/alliance/DataPicker.h"
#include "game/alliance/DataPickerList.h"
#include "game/alliance/DoubleListItem.h"
#include "game/alliance/DoubleListTemplate.h"
#include "game/alliance/EmbassyTemplates.h"
#include "game/alliance/JoinAllianceItem.h"
#include "game/alliance/JoinAllianceView.h"
#include "game/alliance/MarketView.h"
#include "game/alliance/MarketViewItem.h"
#include "game/alliance/TapAreas.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include "ui/list/ZRListViewShadow.h"
#include <string>

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Bar;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// The join list's cells, the row's collider and its widget all take these two sizes, as does the
// "more" row; a number changed in just one of them would let tap area and drawing drift apart.
constexpr int ROW_WIDTH = 860;
constexpr int ROW_HEIGHT = 130;
// Height of one wheel row: the grid's step, the height of the row's collider and a third of the
// wheel's window.
constexpr int WHEEL_ROW = 100;


// The collider, the input and, as a child, the text label hang on one object, so moving that
// object moves the whole field. The tap area is 400 by 60 for every caller, whatever the text.
std::shared_ptr<engine::UIInput> Input(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto field = Child(parent, name, at);
    field->AddComponent<engine::BoxCollider>()->SetSize({ 400, 60, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = Label(field, "text");
    return input;
}

// One wheel: a clipped vertical scroll view whose grid snaps a row to its centre.
std::shared_ptr<DataPicker> Wheel(const Obj& parent, const std::string& name, float x, engine::Weak<engine::UIPanel>& panel)
{
    auto o = Child(parent, name, { x, 0, 0 });
    auto clip = o->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Three rows of 100 fit into the 300 high window, so the centred row has one neighbour visible
    // above and one below.
    clip->SetBaseClipRegion({ 0, 0, 120, 3.0f * WHEEL_ROW });
    // Above the settings' scrolled view, which holds the badge's wheels.
    clip->SetDepth(2);
    // Handed out as a weak reference: the caller can reach the panel later but does not keep it
    // alive.
    panel = clip;
    auto scroll = o->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto picker = o->AddComponent<DataPicker>();
    picker->scrollView = scroll;
    auto gridObject = Child(o, "grid");
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    grid->CellHeight = WHEEL_ROW;
    picker->grid = grid;
    // Sits on the grid's object because the rows it centres are that object's children.
    picker->centerOnChild = gridObject->AddComponent<engine::UICenterOnChild>();
    // The sample row is a child of the wheel and not of the grid, so the grid does not lay it out
    // among the real rows.
    auto rowObject = Child(o, "itemTemplate");
    auto row = std::make_shared<BadgeItem>();
    row->lblName = Label(rowObject, "lblName", { 0, -40, 0 });
    row->txIco = Picture(rowObject, "txIco", {}, 80);
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 120, WHEEL_ROW, 0 });
    // Attached after its label and picture are set, so the object never holds a half-filled row.
    rowObject->Attach(row);
    rowObject->SetActive(false);
    picker->itemTemplate = row;
    return picker;
}

// Three wheels 150 apart under one "picker" object. A caller that passes panels gets the wheels'
// clip panels in the order left, middle, right.
std::shared_ptr<DataPickerList> Picker(const Obj& parent, engine::Vector3 at, std::array<engine::Weak<engine::UIPanel>, 3>* panels = nullptr)
{
    auto o = Child(parent, "picker", at);
    // Stands in when the caller wants no panels, so that Wheel has somewhere to write; these weak
    // references vanish on return while the wheels stay.
    std::array<engine::Weak<engine::UIPanel>, 3> own;
    auto& p = panels ? *panels : own;
    auto list = std::make_shared<DataPickerList>();
    list->left = Wheel(o, "left", -150, p[0]);
    list->mid = Wheel(o, "middle", 0, p[1]);
    list->right = Wheel(o, "right", 150, p[2]);
    o->Attach(list);
    return list;
}

// The gold group, the gold text and the button group are kept in the view because
// SetFirstJoinReward hides the first two and moves the third once the reward has been taken.
void BuildTutorial(const Obj& root)
{
    auto view = std::make_shared<AllianceTutorialView>();
    view->lblTitle = Label(root, "lblTitle", { 0, 230, 0 });
    // The lines step down by 40: index 0 stands at 180, index 3 at 180 - 120 = 60.
    for (size_t i = 0; i < view->lblDesc.size(); ++i)
        view->lblDesc[i] = Label(root, "lblDesc" + std::to_string(i), { -300, 180 - 40.0f * static_cast<float>(i), 0 });
    auto gold = Child(root, "goldGroup", { 0, -140, 0 });
    view->goldGroup = gold;
    Sprite(gold, "icoGold", { -60, 0, 0 });
    view->lblGold = Label(gold, "lblGold");
    view->lblGoldText = Label(root, "lblGoldText", { 0, -170, 0 });
    // Wrapped: the view moves the group to a place around the page's centre.
    auto buttons = Child(Child(root, "buttonArea"), "buttonGroup", { 0, 0, 0 });
    view->buttonGroup = buttons;
    // "OnJoin" and "OnCreate" are entries of the table that AllianceTutorialView::Methods returns;
    // a name changed there has to change here too.
    view->lblJoin = Label(Button(buttons, "btnJoin", { -150, -220, 0 }, view, "OnJoin")->ObjectPtr(), "lblJoin");
    view->lblCreate = Label(Button(buttons, "btnCreate", { 150, -220, 0 }, view, "OnCreate")->ObjectPtr(), "lblCreate");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// The origin is the row's top left corner, so the parts placed in it have negative y values: -65
// is the middle of the 130 high row, where badge and button stand. The row is not switched off
// here; the inactive parent given by BuildJoinList hides it.
std::shared_ptr<JoinAllianceItem> JoinRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    TapAreas::TopLeftCollider(o, ROW_WIDTH, ROW_HEIGHT);
    auto widget = o->AddComponent<engine::UIWidget>();
    // With the top left pivot the widget covers the same area as the collider made above, to the
    // right of and below the origin.
    widget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    widget->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    widget->SetDepth(TapAreas::ROW);
    auto row = std::make_shared<JoinAllianceItem>();
    // A tap on the row shows its alliance.
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "OnClickItem" });
    row->badge = AllianceBadge::Build(o, "badge");
    row->badge.Get()->Object()->SetLocalPosition({ 70, -65, 0 });
    row->lblName = Label(o, "lblName", { 160, -30, 0 });
    row->lblLeader = Label(o, "lblLeader", { 160, -65, 0 });
    row->lblPower = Label(o, "lblPower", { 160, -100, 0 });
    row->lblMember = Label(o, "lblMember", { 500, -30, 0 });
    row->lblLanguage = Label(o, "lblLanguage", { 500, -65, 0 });
    // The button calls the row too, but with a handler of its own, so joining stays apart from
    // showing the alliance.
    auto button = Button(o, "btnJoin", { 760, -65, 0 }, row, "OnJoin");
    row->btnJoin = button->ObjectPtr();
    row->lblJoin = Label(button->ObjectPtr(), "lblJoin");
    o->Attach(row);
    return row;
}

// Search field and button on top, the list below, and an inactive shelf for the two templates from
// which the list's rows come.
void BuildJoinList(const Obj& root)
{
    auto view = std::make_shared<JoinAllianceView>();
    view->input = Input(root, "input", { -100, 220, 0 });
    auto search = Button(root, "btnSearch", { 300, 220, 0 }, view, "onClickSearch");
    view->btnSearch = search;
    view->lblSearch = Label(search->ObjectPtr(), "lblSearch");
    // Starting at -430, half of the row width, centres the 860 wide rows; the 440 high window runs
    // from 170 down to -270.
    auto list = TemplateParts::ScrollList(root, { -430, 170, 0 }, ROW_WIDTH, ROW_HEIGHT, 440);
    TapAreas::ListUnderItsRows(list);
    view->listView = list;
    auto shelf = Child(root, "shelf");
    // Switching off the shelf hides both templates under it without touching their own active
    // state.
    shelf->SetActive(false);
    view->itemTemplate = JoinRow(shelf);
    auto moreObject = Child(shelf, "more");
    auto more = moreObject->AddComponent<ListViewItemMore>();
    // The middle of a row measured from its top left corner: 860 / 2 = 430 and -130 / 2 = -65.
    more->loadMoreLabel = Label(moreObject, "label", { ROW_WIDTH / 2.0f, -ROW_HEIGHT / 2.0f, 0 });
    auto moreWidget = moreObject->AddComponent<engine::UIWidget>();
    moreWidget->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    // Same size and pivot as an alliance row, so it fits a cell of the same list.
    moreWidget->SetDimensions(ROW_WIDTH, ROW_HEIGHT);
    TapAreas::TopLeftCollider(moreObject, ROW_WIDTH, ROW_HEIGHT);
    view->moreTemplate = more;
    auto empty = Child(root, "empty", { 0, -100, 0 });
    Label(empty, "text");
    // Starts hidden, so the warning does not show before the view has found that there is nothing
    // to list.
    empty->SetActive(false);
    view->emptyWarning = empty;
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Captions stand at x -380 with their fields at -100, one line every 70. The badge and the picker
// that composes it take the right side.
void BuildCreate(const Obj& root)
{
    auto view = std::make_shared<CreateAlliance>();
    view->lblName = Label(root, "lblName", { -380, 200, 0 });
    view->inputName = Input(root, "inputName", { -100, 200, 0 });
    view->lblTag = Label(root, "lblTag", { -380, 130, 0 });
    view->inputTag = Input(root, "inputTag", { -100, 130, 0 });
    view->lblLanguage = Label(root, "lblLanguage", { -380, 60, 0 });
    auto chooser = Child(root, "language", { -100, 60, 0 });
    // The popup list gets its taps through a collider on its own object.
    chooser->AddComponent<engine::BoxCollider>()->SetSize({ 400, 60, 0 });
    view->language = chooser->AddComponent<engine::UIPopupList>();
    Label(chooser, "text");
    view->badge = AllianceBadge::Build(root, "badge");
    view->badge.Get()->Object()->SetLocalPosition({ 300, 130, 0 });
    // Right of the inputs and the create button, under the badge it composes.
    view->picker = Picker(root, { 280, -90, 0 });
    view->lblWarning = Label(root, "lblWarning", { 0, -200, 0 });
    auto create = Button(root, "btnCreate", { 0, -240, 0 }, view, "OnClickCreate");
    view->btnCreate = create;
    view->lblCreate = Label(create->ObjectPtr(), "lblCreate");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// A folding section: its header (title, background, folder icon) and the control group.
AllianceSettings::Section SettingsSection(const Obj& content, const std::string& name, int unfolded, const std::shared_ptr<AllianceSettings>& view,
    const std::string& toggle)
{
    AllianceSettings::Section section;
    auto o = Child(content, name);
    section.root = o;
    // The header's centre is at -30 and its background is 60 high, so it fills the section's top
    // from 0 to -60, where the section's background begins.
    auto header = Button(o, "header", { 0, -30, 0 }, view, toggle);
    section.titleBg = Sprite(header->ObjectPtr(), "titleBg", {}, 200, 60);
    section.title = Label(header->ObjectPtr(), "title");
    section.folder = Child(header->ObjectPtr(), "folder", { -400, 0, 0 });
    // The unfolded height less the header: a section of 220 gets a background of 160, while the
    // border takes the full 220.
    section.bg = Sprite(o, "bg", { 0, -60, 0 }, 860, unfolded - 60);
    section.border = Sprite(o, "border", {}, 880, unfolded);
    // Controls belong under this group and not directly under the section, so that they go along
    // when folding moves the group.
    section.group = Child(o, "group");
    return section;
}

// All sections are made under one scrolled content object and no place is given to them here.
// After the shared frame of each section is built, the groups are filled one by one.
void BuildSettings(const Obj& root)
{
    auto view = std::make_shared<AllianceSettings>();
    auto scrollObject = Child(root, "scrollView", { 0, 230, 0 });
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    // A folded section's controls move out of its view, where no tap reaches them.
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region's centre lies 250 below the object and it is 500 high, so on the page it reaches
    // from 230 down to -270.
    clip->SetBaseClipRegion({ 0, -250, 900, 500 });
    TapAreas::ScrolledAbove(clip);
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    view->shadow = scrollObject->AddComponent<ZRListViewShadow>();
    auto content = Child(scrollObject, "content");
    view->content = content;
    view->contentBox = content->AddComponent<engine::BoxCollider>();
    TapAreas::HitAt(content, TapAreas::CONTAINER);
    view->contentBox.Get()->SetSize({ 880, 500, 0 });

    // The three arrays are read with one index, so entry i of each has to describe the same
    // section, in the order of the NAME, TAG, BADGE, LANGUAGE and RECRUITMENT indices used further
    // down.
    constexpr std::array<const char*, AllianceSettings::COUNT> NAMES { "name", "tag", "badge", "language", "recruitment" };
    constexpr std::array<const char*, AllianceSettings::COUNT> TOGGLES { "OnToggleName", "OnToggleTag", "OnToggleBadge", "OnToggleLanguage",
        "OnToggleRecruitment" };
    constexpr std::array<int, AllianceSettings::COUNT> HEIGHTS { 220, 220, 460, 400, 200 };
    for (size_t i = 0; i < AllianceSettings::COUNT; ++i)
        view->sections[i] = SettingsSection(content, NAMES[i], HEIGHTS[i], view, TOGGLES[i]);

    // Name and tag have the same controls, so one body builds both. The view's fields come in by
    // reference and are filled directly; the section's frame has to exist already, since its group
    // is the parent.
    const auto textSection = [&](size_t index, engine::Weak<engine::UIInput>& input, engine::Weak<engine::UILabel>& tip, engine::Weak<engine::UILabel>& cost,
                                 engine::Weak<engine::UISprite>& gold, engine::Weak<engine::UIButton>& button, const char* click) {
        auto group = view->sections[index].group.Get();
        input = Input(group, "input", { -200, -100, 0 });
        tip = Label(group, "lblTip", { -200, -160, 0 });
        auto save = Button(group, "btnSave", { 300, -100, 0 }, view, click);
        button = save;
        // Stored by section index, as the badge's label is below; language and recruitment get no
        // save label here.
        view->lblSave[index] = Label(save->ObjectPtr(), "lblSave");
        cost = Label(save->ObjectPtr(), "lblCost", { 0, -40, 0 });
        gold = Sprite(save->ObjectPtr(), "icoGold", { 40, -40, 0 }, 30, 30);
    };
    textSection(AllianceSettings::NAME, view->inputName, view->lblNameTip, view->lblNameCost, view->icoNameGold, view->btnName, "OnClickName");
    textSection(AllianceSettings::TAG, view->inputTag, view->lblTagTip, view->lblTagCost, view->icoTagGold, view->btnTag, "OnClickTag");

    auto badgeGroup = view->sections[AllianceSettings::BADGE].group.Get();
    view->badge = AllianceBadge::Build(badgeGroup, "badge");
    view->badge.Get()->Object()->SetLocalPosition({ -320, -200, 0 });
    // Passing pickerPanels gives the view the wheels' three clip panels; the create page leaves
    // them out.
    view->picker = Picker(badgeGroup, { 0, -220, 0 }, &view->pickerPanels);
    auto saveBadge = Button(badgeGroup, "btnSave", { 330, -200, 0 }, view, "OnClickBadge");
    view->btnBadge = saveBadge;
    view->lblSave[AllianceSettings::BADGE] = Label(saveBadge->ObjectPtr(), "lblSave");
    view->lblBadgeCost = Label(saveBadge->ObjectPtr(), "lblCost", { 0, -40, 0 });
    view->icoBadgeGold = Sprite(saveBadge->ObjectPtr(), "icoGold", { 40, -40, 0 }, 30, 30);

    auto languageGroup = view->sections[AllianceSettings::LANGUAGE].group.Get();
    // All language toggles carry this group number, which makes them a single choice; another set
    // of toggles needs another number.
    constexpr int LANGUAGE_GROUP = 51;
    // Runs up to and including tr, so it relies on the languages being numbered from 0 without
    // gaps and on tr being the last. A language added after tr would get no cell.
    for (int i = 0; i <= static_cast<int>(LanguageConstants::tr); ++i) {
        const std::string code(LanguageManager::Code(static_cast<LanguageConstants>(i)));
        auto cell = Child(languageGroup, "cell" + std::to_string(i), { -300.0f + 300.0f * static_cast<float>(i % 3), -90.0f - 60.0f * static_cast<float>(i / 3), 0 });
        auto toggleObject = Child(cell, code);
        toggleObject->AddComponent<engine::BoxCollider>()->SetSize({ 40, 40, 0 });
        auto toggle = toggleObject->AddComponent<engine::UIToggle>();
        toggle->Group = LANGUAGE_GROUP;
        toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(toggleObject, "check"));
        // Toggle and label are added in the same pass, so one index finds both for a language.
        view->languageToggles.push_back(toggle);
        view->languageLabels.push_back(Label(cell, code));
        view->languageLabels.back().Get()->Object()->SetLocalPosition({ 40, 0, 0 });
    }

    auto recruitGroup = view->sections[AllianceSettings::RECRUITMENT].group.Get();
    auto cbx = Child(recruitGroup, "cbxon", { -300, -100, 0 });
    cbx->AddComponent<engine::BoxCollider>()->SetSize({ 80, 40, 0 });
    view->cbxon = cbx->AddComponent<engine::UIToggle>();
    view->cbxon.Get()->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(cbx, "check"));
    // The two labels share one place and would overlap if both were shown.
    view->lblOn = Label(cbx, "lblOn", { 60, 0, 0 });
    view->lblOff = Label(cbx, "lblOff", { 60, 0, 0 });
    view->lblRecruitDesc = Label(recruitGroup, "lblDesc", { 0, -150, 0 });
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// One resource line: minus and plus buttons around the slider, then the input and the total.
// RES_TYPE tells the row which resource it handles, since its handlers are the same for every
// kind.
std::shared_ptr<MarketViewItem> MarketRow(const Obj& parent, int32_t kind, float y)
{
    auto o = Child(parent, "res" + std::to_string(kind), { -200, y, 0 });
    auto row = std::make_shared<MarketViewItem>();
    row->RES_TYPE = kind;
    Sprite(o, "ico", { -200, 0, 0 });
    auto bar = Child(o, "slider")->AddComponent<engine::UISlider>();
    row->slider = bar;
    Button(o, "btnMinus", { -120, 0, 0 }, row, "OnMinus");
    Button(o, "btnPlus", { 120, 0, 0 }, row, "OnPlus");
    row->input = Input(o, "input", { 230, 0, 0 });
    row->lblTotal = Label(o, "lblTotal", { 330, 0, 0 });
    o->Attach(row);
    return row;
}

// Each resource has a group of its own holding its line and its lblRes label, so hiding a group
// removes both. Stone and ore are the groups the view can reach directly.
void BuildMarket(const Obj& root)
{
    auto view = std::make_shared<MarketView>();
    // The order is that of the kinds: kind 1 is food, 2 wood, 3 stone and 4 ore, each found at
    // kind - 1.
    const Obj groups[] = { Child(root, "foodGroup"), Child(root, "woodGroup"), Child(root, "stoneGroup"), Child(root, "oreGroup") };
    view->stoneGroup = groups[2];
    view->oreGroup = groups[3];
    for (int32_t kind = 1; kind <= 4; ++kind) {
        // The lines are 80 apart: kind 1 at 170, kind 3 at 170 - 160 = 10. The groups have no
        // offset of their own, so label and row can use the same y.
        const float y = 170 - 80.0f * static_cast<float>(kind - 1);
        view->itemList.push_back(MarketRow(groups[kind - 1], kind, y));
        view->lblRes[static_cast<size_t>(kind - 1)] = Label(groups[kind - 1], "lblRes", { 380, y, 0 });
    }
    view->lblActualSend = Label(root, "lblActualSend", { 380, 230, 0 });
    view->lblCaravanCaption = Label(root, "lblCaravanCaption", { -380, -170, 0 });
    view->lblCaravan = Label(root, "lblCaravan", { -200, -170, 0 });
    view->lblRateCaption = Label(root, "lblRateCaption", { -380, -200, 0 });
    view->lblRate = Label(root, "lblRate", { -200, -200, 0 });
    view->lblTime = Label(root, "lblTime", { -200, -230, 0 });
    auto send = Button(root, "btnSend", { 300, -210, 0 }, view, "OnClickSend");
    view->btnSend = send;
    view->lblSend = Label(send->ObjectPtr(), "lblSend");
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Two halves of 430 side by side make a row of 860, which is why the list starts at -430.
constexpr int HELP_HALF_WIDTH = 430;
constexpr int HELP_ROW_HEIGHT = 150;

// DoubleListTemplate takes this function as an argument to build the halves, so the parameters
// have to stay as it expects them. The parts are measured from the half's left edge at x, with y
// going down from the top.
std::shared_ptr<AllianceHelpListItem> HelpHalf(const Obj& row, const std::string& name, float x)
{
    auto o = Child(row, name, { x, 0, 0 });
    auto half = std::make_shared<AllianceHelpListItem>();
    half->avatar = Picture(o, "avatar", { 60, -75, 0 }, 100);
    half->lblName = Label(o, "lblName", { 130, -25, 0 });
    half->lblDesc = Label(o, "lblDesc", { 130, -60, 0 });
    half->bar = Bar(o, "bar", { 130, -100, 0 }, 180);
    half->lblCount = Label(o, "lblCount", { 220, -100, 0 });
    auto help = Button(o, "btnHelp", { 350, -110, 0 }, half, "OnHelp");
    half->btnHelp = help;
    half->lblHelp = Label(help->ObjectPtr(), "lblHelp");
    o->Attach(half);
    return half;
}

// The list starts at 165 and is 375 high, so it ends at -210, just above the centre of the
// help-all button at -240.
void BuildHelp(const Obj& root)
{
    auto view = std::make_shared<AllianceHelp>();
    view->lblDesc = Label(root, "lblDesc", { -430, 240, 0 });
    view->lblPoints = Label(root, "lblPoints", { -430, 195, 0 });
    view->pointsBar = Bar(root, "pointsBar", { 0, 195, 0 }, 400);
    // Down to the help-all button.
    DoubleListTemplate<DoubleAllianceHelpListItem>(root, *view, { -430, 165, 0 }, 375, "rowTemplate", HELP_HALF_WIDTH, HELP_ROW_HEIGHT, HelpHalf);
    auto empty = Child(root, "empty", { 0, -50, 0 });
    Label(empty, "text");
    view->emptyMarker = empty;
    auto helpAll = Button(root, "btnHelpAll", { 300, -240, 0 }, view, "OnClickHelpAll");
    view->btnHelpAll = helpAll;
    view->lblHelpAll = Label(helpAll->ObjectPtr(), "lblHelpAll");
    view->btnHelp = Button(root, "btnHelp", { 400, 240, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// A page of this file has to be listed here to be registered or added to a library; both functions
// below read this one table, so they cannot disagree about the pages.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceTutorialView::CONTENT_ID, &BuildTutorial },
    { JoinAllianceView::CONTENT_ID, &BuildJoinList },
    { CreateAlliance::CONTENT_ID, &BuildCreate },
    { AllianceSettings::CONTENT_ID, &BuildSettings },
    { MarketView::CONTENT_ID, &BuildMarket },
    { AllianceHelp::CONTENT_ID, &BuildHelp },
};

}

// The three other template sets are reached only through this call here, so a caller needs no
// separate call for them; a new set has to go into AddTo as well.
void AllianceTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    AllianceStoreTemplates::Register();
    AllianceDialogTemplates::Register();
    EmbassyTemplates::Register();
}

// Follows the same steps as Register, but puts the templates into the given library.
void AllianceTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
    AllianceStoreTemplates::AddTo(lib);
    AllianceDialogTemplates::AddTo(lib);
    EmbassyTemplates::AddTo(lib);
}
