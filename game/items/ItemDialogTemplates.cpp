/*
 * Builds the item dialogs' scene trees in code: each page builder makes the window object, creates
 * its widgets, stores them in the window's fields and binds clicks and changes to window methods
 * by name. The builder then attaches the window to the root and adds the mediator registration
 * component. The page table pairs each builder with a content id, and both public registration
 * calls read that table before passing on to two further template sets. Row templates are built
 * hidden under the page, and the page's list field or item field refers to them. The quick-get
 * panel stays outside the table: it is built straight under a given parent and handed back to the
 * caller.
 */
#include "game/items/ItemDialogTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToggle.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "game/items/BuyItemWindow.h"
#include "game/items/ChooseItemTemplate.h"
#include "game/items/FastUseItemWindow.h"
#include "game/items/GetAndUseItem.h"
#include "game/items/GetAndUseItemWindow.h"
#include "game/items/ObtainItem.h"
#include "game/items/ObtainView.h"
#include "game/items/QuickShopTemplate.h"
#include "game/items/ResQuickGetItem.h"
#include "game/items/ResQuickGetListView.h"
#include "game/items/SpeedupItemWindow.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ExtProgressbar.h"

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Button;
using TemplateParts::CentreOnWindow;

// Shared by the obtain row's collider and backgrounds and by the list's cell size, so rows and
// cells stay equal when it changes. The list's start at x -400 is half of this width and has to be
// changed with it.
constexpr float ROW_WIDTH = 800;
constexpr float ROW_HEIGHT = 100;
// Side of the square candidate cell. The row and the list of three windows use it, so a change
// here shifts the layout of all three.
constexpr float CANDIDATE_SIZE = 160;

// The row the obtain list copies: it waits hidden in the page.
std::shared_ptr<ObtainItem> BuildObtainRow(const Obj& parent)
{
    auto o = Child(parent, "itemTemplate");
    // The list places a row by its top-left corner.
    const engine::Vector3 middle { ROW_WIDTH / 2, -ROW_HEIGHT / 2, 0 };
    // The collider is centred on the middle of the cell, not on the row's origin. With 800 by 100
    // the centre is (400, -50), so the box covers x 0 to 800 and y 0 down to -100.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    box->SetCenter(middle);
    auto row = std::make_shared<ObtainItem>();
    // Both backgrounds fill the same area of the cell, so whichever is shown covers it completely.
    row->odd = Sprite(o, "odd", middle, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    row->even = Sprite(o, "even", middle, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    // Quality frame and icon share one centre; at 90 against 80 the frame stands out 5 units on
    // each side of the icon.
    row->icon_quality = Picture(o, "icon_quality", { 60, -50, 0 }, 90);
    row->icon = Picture(o, "icon", { 60, -50, 0 }, 80);
    row->lblName = Label(o, "lblName", { 140, -50, 0 });
    row->lblNum = Label(o, "lblNum", { 700, -50, 0 });
    o->Attach(row);
    o->SetActive(false);
    return row;
}

void BuildObtain(const Obj& root)
{
    // Only the height is set, here and in the other pages below; the width stays at the layout
    // component's own default.
    root->AddComponent<ReportLayout>()->height = 600;
    auto view = std::make_shared<ObtainView>();
    view->spTitleBG = Sprite(root, "spTitleBG", { 0, 250, 0 }, 300, 60);
    view->lblTitle = Label(root, "lblTitle", { 0, 250, 0 });
    view->effect = Child(root, "effect", { 0, 250, 0 });
    // Rows hang from their top-left corner, so x -400 centres an 800 wide list on the root. The
    // title background ends at y 220, 20 above the list, and four rows end at -200, above the
    // confirm button's centre at -250.
    auto listObject = Child(root, "listView", { -400, 200, 0 });
    auto list = listObject->AddComponent<ZRListView>();
    list->cellWidth = ROW_WIDTH;
    list->cellHeight = ROW_HEIGHT;
    view->listView = list;
    // The template is a child of the page root, not of the list object, so it does not sit among
    // the list's own rows.
    view->itemTemplate = BuildObtainRow(root);
    auto jackpot = Child(root, "goJackpot");
    view->lblJackpotValue = Label(jackpot, "lblJackpotValue");
    view->goJackpot = jackpot;
    jackpot->SetActive(false);
    // The handler is given as text, so the compiler does not notice when the view's method is
    // renamed; the string has to be changed with it. The same holds for every handler bound below.
    auto confirm = Button(root, "btnConfirm", { 0, -250, 0 }, view, "OnConfirm");
    view->btnConfirm = confirm;
    view->lblConfirm = Label(confirm->ObjectPtr(), "lblConfirm");
    // The view is attached after its fields are filled, and the mediator component is added after
    // the view. The page builders below keep the same order.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

void BuildBuyItem(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 420;
    auto window = std::make_shared<BuyItemWindow>();
    window->icoTexture = Picture(root, "icoTexture", { -380, 120, 0 }, 100);
    window->descText = Label(root, "descText", { -300, 140, 0 });
    window->lblWarning = Label(root, "lblWarning", { -300, 90, 0 });
    window->askText = Label(root, "askText", { -300, 40, 0 });

    // The bar is drawn around its middle, between the minus and the plus button.
    auto sliderObject = Child(root, "countSlider", { 0, -40, 0 });
    // The touch area is 400 by 40 while the drawn bar is only 20 high, which makes the slider
    // easier to grab.
    sliderObject->AddComponent<engine::BoxCollider>()->SetSize({ 400, 40, 0 });
    auto slider = sliderObject->AddComponent<engine::UISlider>();
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(sliderObject, "foreground", {}, 400, 20));
    // The slider and the input below are two ways to set the same count, and each reports to its
    // own window method, so the window has to keep them in step.
    engine::EventDelegate::Add(slider->OnChange, { window, "onSliderChange" });
    window->countSlider = slider;

    auto inputObject = Child(root, "countInput", { 280, -40, 0 });
    inputObject->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    auto input = inputObject->AddComponent<engine::UIInput>();
    input->Label = Label(inputObject, "label");
    engine::EventDelegate::Add(input->OnSubmit, { window, "onInputReturn" });
    window->countInput = input;

    Button(root, "btnSub", { -260, -40, 0 }, window, "onClickSub");
    Button(root, "btnAdd", { 220, -40, 0 }, window, "onClickAdd");
    auto buy = Button(root, "btnBuy", { 0, -150, 0 }, window, "onClickItemBuy");
    window->btnBuy = buy;
    // Coin and price are children of the buy button, so they move and hide together with it.
    window->icoCoin = Sprite(buy->ObjectPtr(), "icoCoin", { -50, 0, 0 }, 40, 40);
    window->priceText = Label(buy->ObjectPtr(), "priceText", { 20, 0, 0 });
    root->Attach(window);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

// The candidate row the item windows copy: it waits hidden in the page.
std::shared_ptr<GetAndUseItem> BuildCandidateRow(const Obj& parent)
{
    // Unlike the obtain row, the picture, number and selection sprite are not stored in the row's
    // fields here. Their object names are the only handle on them, so keep the names when changing
    // this layout.
    auto o = Child(parent, std::string(GetAndUseItem::TYPE_NAME));
    // The list places a row by its top-left corner.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ CANDIDATE_SIZE, CANDIDATE_SIZE, 0 });
    // Half the cell to the right and half down: for 160 this is (80, -80), so the whole cell
    // reacts to touch.
    box->SetCenter({ CANDIDATE_SIZE / 2, -CANDIDATE_SIZE / 2, 0 });
    auto row = std::make_shared<GetAndUseItem>();
    Picture(o, "ico", { CANDIDATE_SIZE / 2, -CANDIDATE_SIZE / 2, 0 }, 100);
    Label(o, "number", { CANDIDATE_SIZE - 30, -CANDIDATE_SIZE + 20, 0 });
    Sprite(o, "select", { CANDIDATE_SIZE / 2, -CANDIDATE_SIZE / 2, 0 }, static_cast<int>(CANDIDATE_SIZE), static_cast<int>(CANDIDATE_SIZE));
    // The row's collider takes the touch, so this component passes drags on to the scroll view;
    // without it a drag that starts on a row would not move the list.
    o->AddComponent<engine::UIDragScrollView>();
    // The tutorial points at a speed-up row by the id its filling writes here.
    o->AddComponent<TutorialHighlightTargetMarker>();
    auto button = o->AddComponent<engine::UIButton>();
    o->Attach(row);
    engine::EventDelegate::Add(button->OnClick, { row, "onClick" });
    o->SetActive(false);
    return row;
}

// A horizontal list of candidate rows under parent.
std::shared_ptr<ZRListView> CandidateList(const Obj& parent, engine::Vector3 at)
{
    // The given position is the top-left corner of the first cell; further cells follow to the
    // right in steps of the candidate size.
    auto list = Child(parent, "listView", at)->AddComponent<ZRListView>();
    list->movement = ZRListView::Movement::Horizontal;
    list->cellWidth = CANDIDATE_SIZE;
    list->cellHeight = CANDIDATE_SIZE;
    return list;
}

// Two labelled toggles of the rally-slot choice.
void BuildChoice(GetAndUseItemWindow& window, const Obj& block, int index, engine::Vector3 at)
{
    // Index 1 gives the objects "checkbox1" and "checkbox1Text" and fills the first pair of window
    // fields. Any other index fills the second pair, so only 1 and 2 make sense here.
    const std::string name = "checkbox" + std::to_string(index);
    auto o = Child(block, name, at);
    o->AddComponent<engine::BoxCollider>()->SetSize({ 40, 40, 0 });
    auto toggle = o->AddComponent<engine::UIToggle>();
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "check", {}, 40, 40));
    auto text = Label(o, name + "Text", { 40, 0, 0 });
    (index == 1 ? window.checkbox1 : window.checkbox2) = toggle;
    (index == 1 ? window.checkbox1Text : window.checkbox2Text) = text;
}

// Positions and slider sizes start at the window's one-item layout: they repeat the numbers of
// ONE_ITEMS_POS and ONE_ITEM_SLIDER, so change both places together. Unlike the other pages of the
// table this one is not centred on the window; its x runs right from the left edge and its y down
// from the top.
void BuildGetAndUse(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 320;
    auto window = std::make_shared<GetAndUseItemWindow>();
    window->listView = CandidateList(root, { 0, 0, 0 });
    window->listItem = std::static_pointer_cast<ViewListItem>(BuildCandidateRow(root));
    window->titleText = Label(root, "titleText", { 153, -38, 0 });
    // The window sets the title's width.
    window->titleText.Get()->SetOverflow(engine::UILabel::Overflow::ShrinkContent);

    // Use and buy-and-use lie on the same spot because they are alternatives for the picked item.
    // Both are built active, so the window has to choose which one shows.
    auto use = Button(root, "use", { 839, -97, 0 }, window, "onClickUse");
    window->use = use;
    window->useText = Label(use->ObjectPtr(), "useText");
    auto getUse = Button(root, "getUse", { 839, -97, 0 }, window, "onClickGetUse");
    window->getUse = getUse;
    // The caption is raised by 15 and the price block lowered by 15, so both fit on one button.
    window->getUseText = Label(getUse->ObjectPtr(), "getUseText", { 0, 15, 0 });
    auto gold = Child(getUse->ObjectPtr(), "gold", { 0, -15, 0 });
    // The window keeps the whole block, so hiding it takes the coin sprite and the number away
    // together.
    window->gold = gold;
    Sprite(gold, "ico_gold", { -30, 0, 0 }, 30, 30);
    window->goldNumber = Label(gold, "goldNumber", { 10, 0, 0 });

    auto sliderObject = Child(root, "countSlider", { 372, -130, 0 });
    // The collider is as wide as the background, 274. The foreground is 249 wide, which leaves
    // 12.5 free at each end.
    sliderObject->AddComponent<engine::BoxCollider>()->SetSize({ 274, 30, 0 });
    auto slider = sliderObject->AddComponent<engine::UISlider>();
    slider->Background = std::static_pointer_cast<engine::UIWidget>(Sprite(sliderObject, "background", {}, 274, 20));
    slider->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(sliderObject, "foreground", {}, 249, 20));
    engine::EventDelegate::Add(slider->OnChange, { window, "onSliderChange" });
    // The plus and minus buttons are children of the slider, so they follow when it is moved. At
    // 194 from its middle they stand 57 beyond the bar's end at 137.
    Button(sliderObject, "add_btn", { 194, 0, 0 }, window, "onClickAdd");
    Button(sliderObject, "sub_btn", { -194, 0, 0 }, window, "onClickSub");
    window->countSlider = slider;
    auto inputObject = Child(root, "countInput", { 666, -130, 0 });
    inputObject->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    auto input = inputObject->AddComponent<engine::UIInput>();
    input->Label = Label(inputObject, "label");
    engine::EventDelegate::Add(input->OnSubmit, { window, "onInputReturn" });
    window->countInput = input;

    auto choices = Child(root, "checkboxObject", { 153, -90, 0 });
    window->checkboxObject = choices;
    BuildChoice(*window, choices, 1, { 0, 0, 0 });
    BuildChoice(*window, choices, 2, { 250, 0, 0 });

    // The y equals OTHER_BUTTONS_Y, the height the use buttons take when this button shows, so
    // they then stand in one line. It starts hidden.
    auto other = Button(root, "other", { 600, -144, 0 }, window, "onClickOther");
    window->other = other;
    window->otherText = Label(other->ObjectPtr(), "otherText");
    other->ObjectPtr()->SetActive(false);
    root->Attach(window);
    root->AddComponent<__RegisterMediator>();
}

// A button with a label child of its own name + "Text".
std::shared_ptr<engine::UIButton> LabelledButton(const Obj& parent, const std::string& name, engine::Vector3 at,
    const std::shared_ptr<engine::Component>& target, const std::string& method, engine::Weak<engine::UILabel>& label)
{
    // The label goes out through the reference parameter, straight into a window field. The
    // child's name comes from the button's name, not from the field: "use" gives "useText" even
    // where the field is called lbblUse.
    auto button = Button(parent, name, at, target, method);
    label = Label(button->ObjectPtr(), name + "Text");
    return button;
}

// The bar sits at its parent's origin with a fixed fill of 600 by 30, so two bars under one parent
// lie exactly over each other.
std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    auto bar = o->AddComponent<engine::UIProgressBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "foreground", {}, 600, 30));
    return bar;
}

// Fills fields inherited from GetAndUseItemWindow and adds the speed-up ones. The count slider,
// count input, checkboxes and extra button are not built, so those inherited fields stay empty and
// inherited code that runs for this window has to allow for that.
void BuildSpeedup(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 420;
    auto window = std::make_shared<SpeedupItemWindow>();
    window->listView = CandidateList(root, { -400, -150, 0 });
    window->listItem = std::static_pointer_cast<ViewListItem>(BuildCandidateRow(root));
    window->titleText = Label(root, "titleText", { 0, 180, 0 });
    window->titleText.Get()->SetOverflow(engine::UILabel::Overflow::ShrinkContent);
    window->speedupTimeText = Label(root, "speedupTimeText", { 0, 120, 0 });
    window->freeTimeText = Label(root, "freeTimeText", { 0, 90, 0 });

    auto bar = Child(root, "timeProgress", { -300, 60, 0 })->AddComponent<ExtProgressbar>();
    bar->fixSlider = Bar(bar->ObjectPtr(), "fixSlider");
    bar->slider = Bar(bar->ObjectPtr(), "slider");
    window->timeProgress = bar;
    auto glass = Sprite(root, "sandGlass", { -360, 120, 0 }, 40, 40);
    // The hourglass makes a half turn around z. The tween is disabled here so that it does not
    // start by itself; it turns only once something enables it.
    auto turn = glass->ObjectPtr()->AddComponent<engine::TweenRotation>();
    turn->To = { 0, 0, 180 };
    turn->SetEnabled(false);
    window->sandGlassRotation = turn;

    window->use = LabelledButton(root, "use", { 300, -60, 0 }, window, "onClickUse", window->useText);
    // Has to follow the assignment above, as it reads the button back from the window. The button
    // gets a fixed marker id, while a candidate row gets its id when it is filled.
    TutorialHighlightTargetMarker::Place(*window->use.Get()->Object(), "useSpeedup");
    auto getUse = LabelledButton(root, "getUse", { 300, -60, 0 }, window, "onClickGetUse", window->getUseText);
    window->getUse = getUse;
    auto gold = Child(getUse->ObjectPtr(), "gold", { 0, -15, 0 });
    window->gold = gold;
    window->goldNumber = Label(gold, "goldNumber");
    window->btnOptimizeUse = LabelledButton(root, "btnOptimizeUse", { 100, -60, 0 }, window, "onClickOptimizeUse", window->lblOptimizeUse);
    // Shares its place with the free button below, so the window should show one of them at a
    // time.
    window->instantFinish = LabelledButton(root, "instantFinish", { 300, 0, 0 }, window, "onClickInstantFinish", window->instantFinishText);
    // The label is hung on the button just stored, so the button has to be assigned first.
    window->instantFinishGold = Label(window->instantFinish.Get()->ObjectPtr(), "instantFinishGold", { 0, -15, 0 });
    window->free = LabelledButton(root, "free", { 300, 0, 0 }, window, "onClickFree", window->freeText);
    root->Attach(window);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

// This window has its own set of fields, for example itemTemplate in place of listItem, but shares
// the candidate row and list with the other item windows.
void BuildFastUse(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 400;
    auto window = std::make_shared<FastUseItemWindow>();
    // The meter gets no collider, so it only displays progress and cannot be dragged, unlike the
    // count sliders above.
    auto meter = Child(root, "slider", { -300, 150, 0 });
    auto bar = meter->AddComponent<engine::UIProgressBar>();
    auto fore = Sprite(meter, "slider_fore", {}, 600, 30);
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(fore);
    window->slider = bar;
    // The fill sprite is kept a second time beside the bar, so the window can reach the sprite
    // itself and not only the bar's value.
    window->slider_fore = fore;
    window->ico = Sprite(root, "ico", { -340, 150, 0 }, 40, 40);
    window->lblProgress = Label(root, "lblProgress", { 0, 150, 0 });
    window->listView = CandidateList(root, { -400, 100, 0 });
    window->itemTemplate = BuildCandidateRow(root);
    window->lblDecs = Label(root, "lblDecs", { -300, -90, 0 });
    window->use = LabelledButton(root, "use", { 300, -150, 0 }, window, "Use", window->lbblUse);
    auto getUse = LabelledButton(root, "getUse", { 300, -150, 0 }, window, "GetAndUse", window->lblgetUse);
    window->getUse = getUse;
    window->lblGold = Label(getUse->ObjectPtr(), "lblGold", { 0, -15, 0 });
    root->Attach(window);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

// The one place that ties a content id to its builder. Registering and adding to a library both
// read it, so a new page needs only one entry here.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::OBTAIN_CONTENT, &BuildObtain },
    { ContentID::BUYITEM_WINDOW_CONTENT, &BuildBuyItem },
    { ContentID::GETANDUSE_ITEM_CONTENT, &BuildGetAndUse },
    { ContentID::SPEEDUP_ITEM_CONTENT, &BuildSpeedup },
    { ContentID::FAST_USE_ITEM_WINDOW, &BuildFastUse },
};

}

// Covers the same three sources as AddTo: this table, the choose-item template and the quick-shop
// template. A further template set has to be added to both methods.
void ItemDialogTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    ChooseItemTemplate::Register();
    QuickShopTemplate::Register();
}

// Puts the same templates into the library the caller passes in.
void ItemDialogTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
    ChooseItemTemplate::AddTo(lib);
    QuickShopTemplate::AddTo(lib);
}

// Builds the side panel directly under parent and returns its view. It registers no mediator and
// starts inactive at the slide's start position, so the caller has to activate it and play the
// slide to bring it in.
std::shared_ptr<ResQuickGetListView> ItemDialogTemplates::BuildResQuickGet(const Obj& parent)
{
    constexpr float width = 300;
    auto root = Child(parent, "resQuickGet", { 0, -100, 0 });
    auto panel = root->AddComponent<engine::UIPanel>();
    // Panels are drawn in order of depth, so this one lies over every panel with a depth below 20.
    panel->SetDepth(20);
    auto slide = root->AddComponent<engine::TweenPosition>();
    slide->To = { 0, -100, 0 };
    slide->From = { QUICK_GET_SLIDE_X, -100, 0 };
    slide->Duration = QUICK_GET_SLIDE_SECONDS;
    // Kept disabled so the panel does not slide in as soon as it is built.
    slide->SetEnabled(false);
    // The object was created at the slide's end position. Moving it to the start keeps it from
    // appearing at its open place first; y is -100 at both ends, so the movement is purely
    // horizontal.
    root->SetLocalPosition(slide->From);

    auto view = std::make_shared<ResQuickGetListView>();
    view->you_own = Label(root, "you_own", { 20, -20, 0 });
    auto list = Child(root, "listView", { 0, -80, 0 })->AddComponent<ZRListView>();
    view->listView = list;
    auto rowObject = Child(root, std::string(ResQuickGetItem::TYPE_NAME));
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ width, 100, 0 });
    auto row = std::make_shared<ResQuickGetItem>();
    row->_ico = Picture(rowObject, "ico", { 50, -50, 0 }, 80);
    row->number = Label(rowObject, "number", { 200, -50, 0 });
    // Centred at (150, -50) with 300 by 100, it fills the row from its top-left corner. The row
    // keeps the object, not the sprite, so the mark can be switched on and off as a whole.
    row->select = Sprite(rowObject, "select", { width / 2, -50, 0 }, static_cast<int>(width), 100)->ObjectPtr();
    auto rowButton = rowObject->AddComponent<engine::UIButton>();
    rowObject->Attach(row);
    engine::EventDelegate::Add(rowButton->OnClick, { row, "onItemClick" });
    rowObject->SetActive(false);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    // Use and buy-and-use again share one spot, so the view should show only one of them for the
    // selected item.
    auto useButton = Button(root, "useButton", { 150, -520, 0 }, view, "onClickItemUse");
    view->useButton = useButton;
    view->use = Label(useButton->ObjectPtr(), "use");
    auto getuseButton = Button(root, "getuseButton", { 150, -520, 0 }, view, "onClickItemGetUse");
    view->getuseButton = getuseButton;
    view->getuse = Label(getuseButton->ObjectPtr(), "getuse", { 0, 10, 0 });
    auto priceBlock = Child(getuseButton->ObjectPtr(), "priceBlock", { 0, -12, 0 });
    view->price = Label(priceBlock, "price");
    // Stands 20 in from the panel's right edge, at x 280 for a width of 300.
    Button(root, "btnClose", { width - 20, -20, 0 }, view, "clickClose");
    root->Attach(view);
    // Hidden last, when the whole tree is built; the returned view is already attached to it.
    root->SetActive(false);
    return view;
}
