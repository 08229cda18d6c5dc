/*
 * Builds the widget trees of four troop pages in code: the training list, the statistics pager,
 * the dismiss page and the hospital. Each page function creates a view component, hangs named
 * children under the root, stores them in the view's fields and binds controls to its methods by
 * name, then attaches the view and adds the mediator registration. Slider and Stepper make the
 * count controls that three of the pages share. One table pairs content ids with page functions,
 * and both Register and AddTo hand it on.
 */
#include "game/troops/TroopTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerCircle.h"
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "game/items/ItemTemplateParts.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/quest/TutorialTroopItemMarker.h"
#include "game/social/ReportLayout.h"
#include "game/troops/HospitalItem.h"
#include "game/troops/HospitalListGridItem.h"
#include "game/troops/HospitalListView.h"
#include "game/troops/DismissTroopWindow.h"
#include "game/troops/TroopAdvanceListItem.h"
#include "game/troops/TroopGroup.h"
#include "game/troops/TroopInfo.h"
#include "game/troops/TroopInfoPage.h"
#include "game/troops/TroopList.h"
#include "game/troops/TroopListItem.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <type_traits>

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Builds a text box without a background sprite: a tap area, the input and its label. The handler
// is given as a string and looked up on target, so a misspelt name still compiles.
std::shared_ptr<engine::UIInput> Input(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    auto input = o->AddComponent<engine::UIInput>();
    input->Label = Label(o, "label");
    engine::EventDelegate::Add(input->OnSubmit, { target, method });
    return input;
}

// The statistics panel: caption and value pairs, and three rows of five stars.
std::shared_ptr<TroopInfoPage> InfoPanel(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    auto o = Child(parent, name, at);
    auto page = std::make_shared<TroopInfoPage>();
    // The running height of the panel. Each call of pair writes one line at y and then moves it
    // down by 36, so the order of the calls below is the order on screen.
    float y = 0;
    auto pair = [&](engine::Weak<engine::UILabel>& caption, const char* captionName, engine::Weak<engine::UILabel>& value, const char* valueName) {
        caption = Label(o, captionName, { 0, y, 0 });
        value = Label(o, valueName, { 150, y, 0 });
        y -= 36;
    };
    auto stars = [&](TroopInfoPage::Stars& row, const std::string& rowName) {
        // pair has already moved y on, so 36 is added back to reach the line just written. After
        // the attack pair y is -36 and its stars sit at 0; stars must therefore follow its own
        // pair directly.
        auto r = Child(o, rowName, { 260, y + 36, 0 });
        // Stars of 28 at steps of 30 leave a gap of 2, and the row's array size decides how many
        // are made.
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = Sprite(r, "star" + std::to_string(i), { static_cast<float>(30 * i), 0, 0 }, 28, 28);
    };
    pair(page->lblAttack, "lblAttack", page->txtAttack, "txtAttack");
    stars(page->AttackStars, "AttackStars");
    pair(page->lblDefense, "lblDefense", page->txtDefense, "txtDefense");
    stars(page->DefenseStars, "DefenseStars");
    pair(page->lblHp, "lblHp", page->txtHp, "txtHp");
    stars(page->HPStars, "HPStars");
    pair(page->lblPower, "lblPower", page->txtPower, "txtPower");
    pair(page->lblSpeed, "lblSpeed", page->txtSpeed, "txtSpeed");
    pair(page->lblLoad, "lblLoad", page->txtLoad, "txtLoad");
    pair(page->lblUpKeep, "lblUpKeep", page->txtUpKeep, "txtUpKeep");
    pair(page->lblOwner, "lblOwner", page->txtOwner, "txtOwner");
    // The panel's object is reached later through the attached component, as TrainRow does to add
    // its slide, so the page has to be attached before it is returned.
    o->Attach(page);
    return page;
}

// Builds the statistics screen: a sideways list of pages, the troop picture group, the figures
// panel, two arrows and a line of dots. The view is created first, because the arrows need it as
// their target, and attached last.
void TroopInfoContent(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 900;
    auto view = std::make_shared<TroopInfo>();
    // The pages swiped through, one in view, under the screen's top edge.
    constexpr float PAGE_WIDTH = 600, PAGE_HEIGHT = 500;
    // Starting half a page left of the middle, the list covers x from -300 to 300 and so is
    // centred on the root.
    auto list = ItemTemplateParts::List(root, "listView", { -PAGE_WIDTH / 2, 330, 0 }, true);
    auto pages = Child(list->ObjectPtr(), "scrollView");
    auto clip = pages->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by its centre and size. Centre 300, -250 with 600 by 500 covers x from 0
    // to 600 and y from 0 down to -500, measured from the list's top-left corner.
    clip->SetBaseClipRegion({ PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, PAGE_WIDTH, PAGE_HEIGHT });
    auto swipe = pages->AddComponent<engine::UIScrollView>();
    swipe->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->dragPanel = swipe;
    // A cell is exactly as large as the clipped view. With another size, parts of a neighbouring
    // page would show or the current one would be cut.
    list->cellWidth = PAGE_WIDTH;
    list->cellHeight = PAGE_HEIGHT;
    // Its own area sets its depth in the hit test, above the window's background.
    TemplateParts::Area(list->ObjectPtr(), static_cast<int>(PAGE_WIDTH), static_cast<int>(PAGE_HEIGHT));
    view->listView = list;
    auto page = Child(root, "TroopInfoItem");
    // The list places a page by its top-left corner.
    auto pageBox = page->AddComponent<engine::BoxCollider>();
    pageBox->SetSize({ PAGE_WIDTH, PAGE_HEIGHT, 0 });
    // A box is centred on its object by default, while the page hangs from its corner, so the box
    // is moved by half its size to lie over the page.
    pageBox->SetCenter({ PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, 0 });
    auto pageRow = std::make_shared<TroopInfoItem>();
    page->Attach(pageRow);
    // This object is the template the view receives through itemTemplate, so it stays inactive and
    // does not appear as a page of its own.
    page->SetActive(false);
    view->itemTemplate = pageRow;

    auto avatar = Child(root, "group", { -300, 300, 0 });
    auto group = std::make_shared<TroopGroup>();
    group->indictor = Child(avatar, "indictor");
    auto holder = Child(avatar, "avatar", TroopGroup::OTHERS_AT);
    auto picture = Picture(holder, "img", {}, 400);
    auto fade = picture->ObjectPtr()->AddComponent<engine::TweenAlpha>();
    // Fades the picture out to alpha 0 in 0.2 seconds. It is built disabled, so nothing fades
    // until it is started, and its end is reported to the group's OnTweenFinished.
    fade->To = 0;
    fade->Duration = 0.2f;
    fade->SetEnabled(false);
    fade->AddOnFinished(group, "OnTweenFinished");
    group->img = picture;
    group->tween = fade;
    auto stand = Child(avatar, "platform", { 170, -600, 0 });
    stand->SetActive(false);
    group->platform = stand;
    group->lblDesc = Label(avatar, "lblDesc", { 0, -650, 0 });
    avatar->Attach(group);
    view->group = group;
    view->troopInfo = InfoPanel(root, "troopInfo", { 100, 300, 0 });
    // The arrows stand at 450 on either side, outside the list's 300, so they do not cover the
    // area that is swiped.
    view->btnLeft = Button(root, "btnLeft", { -450, 0, 0 }, view, "OnLeft")->ObjectPtr();
    view->btnRight = Button(root, "btnRight", { 450, 0, 0 }, view, "OnRight")->ObjectPtr();
    auto dots = Child(root, "points", { -100, -330, 0 });
    // Ten dots are made in advance, at x from 0 to 180 within their parent. They are added in
    // index order, so points[3] is the dot named 3.
    for (int i = 0; i < 10; ++i) {
        auto dot = Sprite(dots, std::to_string(i), { static_cast<float>(20 * i), 0, 0 }, 16, 16);
        view->points.push_back(dot);
    }
    root->Attach(view);
    // In all four page functions the registration is added after the view has been attached to the
    // same root; keep that order.
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// A training row the screen copies: it waits hidden in the page. A tap selects the type,
// the info button asks for its statistics.
template <typename Row>
std::shared_ptr<Row> TrainRow(const Obj& parent, const std::string& name, float width, float height)
{
    // Builds either kind of training row. Its widgets fill the fields of Row, and the part for the
    // advanced row is compiled only for that type.
    auto o = Child(parent, name);
    // The grid places a row by its top-left corner: its tap box and its own area lie under
    // it, the area setting the row's depth in the hit test below its info button's.
    auto box = o->AddComponent<engine::BoxCollider>();
    // For the 225 by 200 row the centre below becomes 112.5, -100, which makes the tap box cover
    // the row from its top-left corner to its bottom-right one.
    box->SetSize({ width, height, 0 });
    box->SetCenter({ width / 2, -height / 2, 0 });
    TemplateParts::Area(o, static_cast<int>(width), static_cast<int>(height));
    // The row component has to exist before the buttons, which take it as their target, though it
    // is attached only after its fields are filled.
    auto row = std::make_shared<Row>();
    // The icon takes 60 percent of the height: 120 for a row of 200 and 222 for one of 370.
    row->icon = Picture(o, "icon", { width / 2, -height / 2, 0 }, static_cast<int>(height * 0.6f));
    row->lblName = Label(o, "lblName", { width / 2, -20, 0 });
    row->lblCount = Label(o, "lblCount", { width / 2, -height + 20, 0 });
    row->lblLevel = Label(o, "lblLevel", { 20, -20, 0 });
    auto toggleObject = Child(o, "toggle");
    auto toggle = toggleObject->AddComponent<engine::UIToggle>();
    // The selection sprite is as large as the row itself, so the mark frames the whole row and not
    // just the icon.
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(toggleObject, "selected", { width / 2, -height / 2, 0 }, static_cast<int>(width), static_cast<int>(height)));
    row->toggle = toggle;
    auto circleObject = Child(o, "workerCircle", { width / 2, -height / 2, 0 });
    auto circle = circleObject->AddComponent<WorkerCircle>();
    circle->circle = Sprite(circleObject, "circle", {}, 80, 80);
    circle->lblTime = Label(circleObject, "lblTime");
    row->workerCircle = circle;
    std::shared_ptr<engine::UIButton> info = Button(o, "btnInfo", { width - 30, -30, 0 }, row, "OnInfo");
    // The info button lies inside the row's own tap box. The higher depth lets it win the tap,
    // which would otherwise go to OnTrain.
    info->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    o->AddComponent<TutorialTroopItemMarker>();
    // The whole row is a button. Its OnTrain places no order; it sends the row's index upwards as
    // OnClickTroopItem, while orders come from the train button of the lower panel.
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "OnTrain" });
    // The members used here belong to the advanced row. With a plain if this block would also be
    // compiled for TroopListItem, which lacks them, and the build would fail.
    if constexpr (std::is_same_v<Row, TroopAdvanceListItem>) {
        row->btnInfo = info;
        Sprite(row->icon.Get()->ObjectPtr(), "sprite", {}, static_cast<int>(width), static_cast<int>(height));
        row->indicator = Child(o, "indicator", { width / 2, -height / 2, 0 });
        row->lblDesc = Label(o, "lblDesc", { 20, -height + 50, 0 });
        auto panel = InfoPanel(o, "page", { width, -20, 0 });
        row->page = panel;
        // The statistics panel starts at the row's right edge and slides over it, from x 450 to 20
        // in 0.2 seconds for a row 450 wide. It stays disabled until started and reports its end
        // to the row's OnTweenComplete.
        auto slide = panel->ObjectPtr()->AddComponent<engine::TweenPosition>();
        slide->From = { width, -20, 0 };
        slide->To = { 20, -20, 0 };
        slide->Duration = 0.2f;
        slide->AddOnFinished(row, "OnTweenComplete");
        slide->SetEnabled(false);
        row->tween = slide;
    }
    // Attached once all references are set, then hidden, so the returned row serves as a template
    // and takes no taps itself.
    o->Attach(row);
    o->SetActive(false);
    return row;
}

// A cost entry of the lower panel: its resource icon and the amount.
std::shared_ptr<engine::UILabel> Cost(const Obj& parent, const std::string& name, const std::string& sprite, engine::Vector3 at)
{
    // The icon and the amount are two siblings under parent, the amount 30 to the right. Only the
    // label is returned; the icon can be found by the name with Ico added.
    Sprite(parent, name + "Ico", at, 30, 30)->SetSpriteName(sprite);
    return Label(parent, name, { at.x + 30, at.y, 0 });
}

// A price box: a container sprite, its icon and the amount beside it.
std::shared_ptr<engine::UISprite> PriceBox(const Obj& parent, const std::string& name, engine::Vector3 at, engine::Weak<engine::UISprite>& icon,
    const std::string& iconSprite, engine::Weak<engine::UILabel>& label, const std::string& labelName)
{
    // Returns the container and fills the two references passed in, which lets a caller set three
    // fields of its view in one call. The icon's object takes the sprite's name.
    auto box = Sprite(parent, name, at, 160, 30);
    auto ico = Sprite(box->ObjectPtr(), iconSprite, {}, 30, 30);
    ico->SetSpriteName(iconSprite);
    icon = ico;
    label = Label(box->ObjectPtr(), labelName);
    return box;
}

// Laid out from the top-left corner, as the window places it: the grid under the top edge
// at the place the view gives it, the train panel below it across the middle, on the
// screen for both lists.
void TroopListPage(const Obj& root)
{
    // Builds the training page: the grid, two row templates, the lower panel and a bar template.
    // It is not centred on the window as the other three pages are, so the positions here count
    // from the corner.
    root->AddComponent<ReportLayout>()->height = 540;
    auto view = std::make_shared<TroopList>();
    auto grid = Child(root, "troopGroup")->AddComponent<engine::UIGrid>();
    view->troopGroup = grid;
    // Both row kinds are built in advance and handed to the view. The advanced one is twice as
    // wide, 450 against 225, and is stored through the base type, so the view can hold either in
    // the same way.
    view->itemPrefab = TrainRow<TroopListItem>(root, "itemPrefab", 225, 200);
    view->itemAdvancePrefab = std::static_pointer_cast<TroopListItem>(TrainRow<TroopAdvanceListItem>(root, "itemAdvancePrefab", 450, 370));

    auto panel = Child(root, "group", { 500, -500, 0 });
    view->group = panel;
    // Turns the panel by 90 degrees about its vertical axis, at which point it is edge-on and
    // cannot be seen. The view is told through OnGroupTweenFinished, and the tween waits disabled
    // until it is started.
    auto flip = panel->AddComponent<engine::TweenRotation>();
    flip->To = { 0, 90, 0 };
    flip->Duration = TroopTemplates::FLIP_SECONDS;
    flip->AddOnFinished(view, "OnGroupTweenFinished");
    flip->SetEnabled(false);
    view->groupTween = flip;

    auto train = Child(panel, "trainGroup");
    view->trainGroup = train;
    // The four costs stand 150 apart, from -400 to 50, and the training item continues the line at
    // 200. A further cost would need the spacing changed.
    view->lblFood = Cost(train, "lblFood", "common_food", { -400, 120, 0 });
    view->lblWood = Cost(train, "lblWood", "common_wood", { -250, 120, 0 });
    view->lblStone = Cost(train, "lblStone", "common_stone", { -100, 120, 0 });
    view->lblOre = Cost(train, "lblOre", "common_ore", { 50, 120, 0 });
    auto stones = Picture(train, "txtItem", { 200, 120, 0 }, 30);
    view->txtItem = stones;
    // Both item labels are children of the picture, so they move with it and disappear when it is
    // deactivated.
    view->lblItem = Label(stones->ObjectPtr(), "lblItem", { 30, 0, 0 });
    view->lblItemCost = Label(stones->ObjectPtr(), "lblItemCost", { 60, 0, 0 });
    view->slider = TroopTemplates::Slider(train, "slider", { -200, 50, 0 }, view, "OnChangeValue");
    view->txtTroopNum = Input(train, "txtTroopNum", { 280, 50, 0 }, view, "OnSubmit");
    // The steppers on either side of the slider, the count box after them.
    TroopTemplates::Stepper(train, "btnSub", { -440, 50, 0 }, view, "OnSub");
    // The steppers sit at -440 and 40, each 240 from the slider's middle at -200. Moving the
    // slider means moving both.
    TroopTemplates::Stepper(train, "btnAdd", { 40, 50, 0 }, view, "OnAdd");
    auto trainButton = Button(train, "btnTrain", { 200, -40, 0 }, view, "Train");
    view->btnTrain = trainButton;
    // Marks the button under a fixed name for the tutorial's highlight; a changed name here has to
    // be changed wherever the tutorial refers to it.
    TutorialHighlightTargetMarker::Place(*trainButton->Object(), "TrainTroopsButton");
    view->lblTrain = Label(trainButton->ObjectPtr(), "lblTrain", { 0, 10, 0 });
    // The time box hangs under the train button, and the gold box under the instant one, so each
    // figure follows the button it belongs to.
    view->timeContainer = PriceBox(trainButton->ObjectPtr(), "timeContainer", { 0, -15, 0 }, view->icoTime, "icoTime", view->lblTrainTime, "lblTrainTime");
    auto nowButton = Button(train, "btnTrainNow", { -200, -40, 0 }, view, "TrainNow");
    view->btnTrainNow = nowButton;
    view->lblTrainNow = Label(nowButton->ObjectPtr(), "lblTrainNow", { 0, 10, 0 });
    view->goldContainer = PriceBox(nowButton->ObjectPtr(), "goldContainer", { 0, -15, 0 }, view->icoGold, "icoGold", view->lblTrainGold, "lblTrainGold");
    view->labelbusy = Label(train, "labelbusy", { 200, -90, 0 });

    auto tip = Child(panel, "tip");
    view->tip = tip;
    view->lblTip = Label(tip, "lblTip");
    // The tip shares the panel with the train controls at the same origin, so it starts hidden.
    tip->SetActive(false);
    view->workerContent = Child(panel, "workerContent");
    // This bar is a template: it is renamed and switched off, and workerContent is left as an
    // empty parent beside it. The hospital page, by contrast, uses its bar directly.
    auto bar = WorkerBarTemplate::Build(root);
    bar->ObjectPtr()->SetName("workerBarPrefab");
    bar->ObjectPtr()->SetActive(false);
    view->workerBarPrefab = bar;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Builds the dismiss page with the same count controls as the training page: slider, two steppers
// and a text box at the same x positions. The handler names differ from those of TroopList, so the
// strings cannot be copied across.
void DismissPage(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 420;
    auto view = std::make_shared<DismissTroopWindow>();
    view->icoTexture = Picture(root, "icoTexture", { -380, 120, 0 }, 100);
    view->lblLevel = Label(root, "lblLevel", { -380, 60, 0 });
    view->askText = Label(root, "askText", { -300, 120, 0 });
    view->countSlider = TroopTemplates::Slider(root, "countSlider", { -200, -40, 0 }, view, "onSliderChange");
    view->countInput = Input(root, "countInput", { 280, -40, 0 }, view, "onInputReturn");
    TroopTemplates::Stepper(root, "btnSub", { -440, -40, 0 }, view, "onClickSub");
    TroopTemplates::Stepper(root, "btnAdd", { 40, -40, 0 }, view, "onClickAdd");
    auto confirm = Button(root, "btnDismiss", { 0, -150, 0 }, view, "onClickItemBuy");
    view->dismissText = Label(confirm->ObjectPtr(), "dismissText");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// The hospital's grid of wounded troop cells over the cost panel and its two actions, or
// the healing job's bar.
void HospitalPage(const Obj& root)
{
    // The side of a troop cell. The list's width, the tap boxes and the places of the controls
    // inside a cell are all worked out from it.
    constexpr float CELL = 180;
    auto view = std::make_shared<HospitalListView>();
    // Five cells to a row, seen whole through the list's view; the list and its cells are
    // laid out from their top-left corners, their tap boxes too.
    constexpr float LIST_WIDTH = 5 * (CELL + 8), LIST_HEIGHT = 400;
    // Five cells of 180, each with a gap of 8, make a width of 940, so the list runs from x -450
    // to 490.
    auto list = TemplateParts::ScrollList(root, { -450, 270, 0 }, LIST_WIDTH, CELL, LIST_HEIGHT);
    auto listBox = list->Object()->AddComponent<engine::BoxCollider>();
    listBox->SetSize({ LIST_WIDTH, LIST_HEIGHT, 0 });
    // Half the list's size, 470 across and 200 down, brings the box over the list, which hangs
    // from its top-left corner.
    listBox->SetCenter({ LIST_WIDTH / 2, -LIST_HEIGHT / 2, 0 });
    // Its own area sets its depth in the hit test: above the window's background, under
    // its cells.
    TemplateParts::Area(list->ObjectPtr(), static_cast<int>(LIST_WIDTH), static_cast<int>(LIST_HEIGHT));
    view->listView = list;
    auto shelf = ItemTemplateParts::Shelf(root);
    // Yields a row template and the cell template inside it. The statements below finish the cell,
    // while the view is later given the row.
    auto [row, cell] = ItemTemplateParts::GridRow<HospitalListGridItem, HospitalItem>(shelf, CELL, "onItemClick");
    auto cellObject = cell->ObjectPtr();
    // The cell already has its collider from GridRow; only the centre is moved, to 90, -90, to fit
    // a cell laid out from its corner.
    cellObject->GetComponent<engine::BoxCollider>()->SetCenter({ CELL / 2, -CELL / 2, 0 });
    // The cell's own area sets its depth in the hit test, under its count's controls.
    TemplateParts::Area(cellObject, static_cast<int>(CELL), static_cast<int>(CELL));
    cell->lbTroopName = Label(cellObject, "lbTroopName", { CELL / 2, -20, 0 });
    cell->lbCureCount = Label(cellObject, "lbCureCount", { CELL - 30, -CELL + 60, 0 });
    auto levelBg = Sprite(cellObject, "lblLevelBg", { 10, -10, 0 }, 40, 24);
    cell->lblLevelBg = levelBg;
    // The level hangs under its background, so hiding the background hides the number as well.
    cell->lblLevel = Label(levelBg->ObjectPtr(), "lblLevel");
    // The count's controls within the cell: the slider across its foot, the steppers at
    // its sides above it and the count box between them.
    cell->sliderTroopCountSelect = TroopTemplates::Slider(cellObject, "sliderTroopCountSelect", { CELL / 2, -CELL + 30, 0 }, cell, "SliderChange",
        static_cast<int>(CELL) - 20);
    cell->countInput = Input(cellObject, "countInput", { CELL / 2, -CELL + 75, 0 }, cell, "onInputReturn");
    // The usual 120 would run under the steppers. Those are 40 wide at 25 and 155, leaving x from
    // 45 to 135 free, and a box of 80 around 90 takes 50 to 130.
    cell->countInput.Get()->Object()->GetComponent<engine::BoxCollider>()->SetSize({ 80, 40, 0 });
    auto sub = TroopTemplates::Stepper(cellObject, "btnSub", { 25, -CELL + 75, 0 }, cell, "onClickSub", 40);
    auto add = TroopTemplates::Stepper(cellObject, "btnAdd", { CELL - 25, -CELL + 75, 0 }, cell, "onClickAdd", 40);
    // These controls lie on top of the cell's own area. One level of depth above it, their taps
    // reach them and not the cell's onItemClick.
    for (auto* control : { cell->sliderTroopCountSelect.Get()->Object(), sub->Object(), add->Object() })
        control->GetComponent<engine::UIWidget>()->SetDepth(1);
    // Input gives its object no sprite, so its depth is set on the label, the widget it does have.
    cell->countInput.Get()->Label.Get()->SetDepth(1);
    auto mask = Child(cellObject, "disableMask");
    // The mask is off in the template, so a copied cell begins enabled.
    mask->SetActive(false);
    cell->disableMask = mask;
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    auto empty = Child(root, "emptyWarning", { 0, 100, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");

    // Above the list, under the screen's top edge and left of the window's close button.
    view->lbWoundedText = Label(root, "lbWoundedText", { -450, 310, 0 });
    view->lbWoundedValue = Label(root, "lbWoundedValue", { -300, 310, 0 });
    auto select = Button(root, "btnSelect", { 340, 310, 0 }, view, "SelectAllTroops");
    view->selectButton = select;
    view->lbSelect = Label(select->ObjectPtr(), "lbSelect");

    // Holds the costs and the two heal buttons. The job group further down stands at the same
    // place, so only one of the two should be visible at a time.
    auto op = Child(root, "hospitalTroopOpGroup", { 0, -200, 0 });
    view->hospitalTroopOpGroup = op;
    // The grid lays out one cell a cost, its icon and amount together, in lines of its
    // cost's height.
    auto costs = Child(op, "costGrid", { -450, 0, 0 })->AddComponent<engine::UIGrid>();
    costs->CellHeight = 40;
    view->costGrid = costs;
    auto costsObject = costs->ObjectPtr();
    // Cost adds two objects to its parent. Given the grid itself, it would have the icon and the
    // amount laid out as separate cells, so each cost gets a child of its own.
    const auto costCell = [&](const std::string& name, const std::string& sprite) { return Cost(Child(costsObject, name + "Cell"), name, sprite, {}); };
    view->lbFood = costCell("lbFood", "common_food");
    view->lbWood = costCell("lbWood", "common_wood");
    view->lbStone = costCell("lbStone", "common_stone");
    view->lbOre = costCell("lbOre", "common_ore");
    // The picture is itself the grid's fifth cell, and its two labels are children of it, so no
    // extra wrapper is needed.
    auto stones = Picture(costsObject, "txtItem", {}, 30);
    view->txtItem = stones;
    view->lbItem = Label(stones->ObjectPtr(), "lbItem", { 30, 0, 0 });
    view->lbItemCost = Label(stones->ObjectPtr(), "lbItemCost", { 60, 0, 0 });
    auto now = Button(op, "btnInstantHeal", { -200, -120, 0 }, view, "InstantHeal");
    view->btnInstantHeal = now;
    view->lbInstandHeal = Label(now->ObjectPtr(), "lbInstandHeal", { 0, 10, 0 });
    view->goldContainer = PriceBox(now->ObjectPtr(), "goldContainer", { 0, -15, 0 }, view->icoGold, "icoGold", view->valueInstandHeal, "valueInstandHeal");
    auto heal = Button(op, "btnHeal", { 200, -120, 0 }, view, "Heal");
    view->btnHeal = heal;
    view->lbHeal = Label(heal->ObjectPtr(), "lbHeal", { 0, 10, 0 });
    view->timeContainer = PriceBox(heal->ObjectPtr(), "timeContainer", { 0, -15, 0 }, view->icoTime, "icoTime", view->valueHeal, "valueHeal");

    auto jobs = Child(root, "workerGroup", { 0, -200, 0 });
    view->workerGroup = jobs;
    // A working bar and not a template: it stays active itself and is shown or hidden through its
    // group.
    view->workerBar = WorkerBarTemplate::Build(jobs);
    view->troopHealingDesc = Label(jobs, "troopHealingDesc", { 0, 60, 0 });
    // The page starts with the healing controls in view and the job's bar hidden.
    jobs->SetActive(false);
    root->AddComponent<ReportLayout>()->height = 900;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

}

// Without a target the slider gets neither a collider nor a delegate, so it only displays a value
// and cannot be dragged.
std::shared_ptr<engine::UISlider> TroopTemplates::Slider(const Obj& parent, const std::string& name, engine::Vector3 at,
    const std::shared_ptr<engine::Component>& target, const std::string& method, int width)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::UISprite>()->SetDimensions(width, 20);
    auto slider = o->AddComponent<engine::UISlider>();
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, width, 20));
    if (target) {
        // The tap box is 40 high over a bar of 20, which leaves 10 above and below the bar where a
        // finger still catches it.
        o->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(width), 40, 0 });
        engine::EventDelegate::Add(slider->OnChange, { target, method });
    }
    return slider;
}

// Makes a square button from the common one. The sprite and the collider are resized together, so
// that the area that can be tapped stays the area that is seen.
std::shared_ptr<engine::UIButton> TroopTemplates::Stepper(const Obj& parent, const std::string& name, engine::Vector3 at,
    const std::shared_ptr<engine::Component>& target, const std::string& method, int side)
{
    auto button = Button(parent, name, at, target, method);
    button->Object()->GetComponent<engine::UISprite>()->SetDimensions(side, side);
    button->Object()->GetComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(side), static_cast<float>(side), 0 });
    return button;
}

namespace {

// The single list of this module's pages. A page added here reaches both Register and AddTo, and
// its function has to be defined above this point.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::TROOP_LIST, &TroopListPage },
    { ContentID::TROOP_INFO, &TroopInfoContent },
    { ContentID::DISMISSTROOP_CONTENT, &DismissPage },
    { ContentID::HOSPITALLISTVIEW_CONTENT, &HospitalPage },
};

}

// Hands the table to the frame's page registration; AddTo passes the same table together with a
// prefab library, so both cover the same content ids.
void TroopTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void TroopTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
