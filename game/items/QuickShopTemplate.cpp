/*
 * Builds the quick shop page in code and hands it to the frame's page registry. Build creates the
 * widgets, writes references to them into a QuickShop view, attaches that view and then adds the
 * component for its mediator. The rows start hidden, so what the page shows is decided later. One
 * table, PAGES, ties the content id to Build and serves both Register and AddTo.
 */
#include "game/items/QuickShopTemplate.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/QuickShop.h"
#include "game/items/QuickShopMediator.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"

namespace {
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Sprite;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;

// The row width is also the width of the description label. A cell of 60 holds an icon of 50,
// which leaves 10 between the icons of neighbouring rows.
constexpr int ROW_WIDTH = 500;
constexpr int ROW_HEIGHT = 60;
constexpr int ICON_SIZE = 50;

// A hidden row of the grid with its icon sprite and label.
Obj ResourceRow(const Obj& grid, const std::string& name, const std::string& labelName, const std::string& sprite, engine::Weak<engine::UILabel>& label)
{
    auto row = Child(grid, name);
    // The icon's object name derives from the row's: "food" gives "food_ico".
    Sprite(row, name + "_ico", { 30, 0, 0 }, ICON_SIZE, ICON_SIZE)->SetSpriteName(sprite);
    // The label reference is written straight into the view's field passed by the caller, so the
    // view needs no lookup by name.
    label = Label(row, labelName, { 100, 0, 0 });
    row->SetActive(false);
    return row;
}

// Item icons are textures, unlike the named sprites of the resource rows. The suffix keeps the
// widget names of the two rows apart: an empty one gives "icoItem", "2" gives "icoItem2".
Obj ItemRow(const Obj& grid, const std::string& name, engine::Weak<engine::UITexture>& icon, engine::Weak<engine::UILabel>& label,
    const std::string& suffix)
{
    auto row = Child(grid, name);
    icon = Picture(row, "icoItem" + suffix, { 30, 0, 0 }, ICON_SIZE);
    label = Label(row, "lblItem" + suffix, { 100, 0, 0 });
    row->SetActive(false);
    return row;
}

// The view's widget fields are filled before the view is attached and Created runs, and the
// mediator's component comes after that, so neither step meets a half-filled view.
void Build(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 420;
    auto view = std::make_shared<QuickShop>();
    view->lblDesc = Label(root, "lblDesc", { 0, 170, 0 });
    // The label keeps its fixed width and grows in height with the text, so a long description
    // wraps instead of being cut.
    view->lblDesc.Get()->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    view->lblDesc.Get()->SetWidth(ROW_WIDTH);

    // Half the row width to the left, -250, so that cells 500 wide start at the left edge of a
    // centred block.
    auto gridObject = Child(root, "grid", { -ROW_WIDTH / 2, 110, 0 });
    auto grid = gridObject->AddComponent<engine::UIGrid>();
    grid->Arrange = engine::UIGrid::Arrangement::Vertical;
    grid->CellWidth = ROW_WIDTH;
    grid->CellHeight = ROW_HEIGHT;
    view->grid = grid;
    auto time = Child(gridObject, "time");
    Sprite(time, "time_ico", { 30, 0, 0 }, ICON_SIZE, ICON_SIZE)->SetSpriteName("ico_time");
    view->lblTime = Label(time, "lblTime", { 100, 0, 0 });
    time->SetActive(false);
    view->time = time;
    view->item = ItemRow(gridObject, "item", view->icoItem, view->lblItem, "");
    view->item2 = ItemRow(gridObject, "item2", view->icoItem2, view->lblItem2, "2");
    view->food = ResourceRow(gridObject, "food", "lblFood", "ico_food", view->lblFood);
    view->wood = ResourceRow(gridObject, "wood", "lblWood", "ico_wood", view->lblWood);
    view->stone = ResourceRow(gridObject, "stone", "lblStone", "ico_stone", view->lblStone);
    view->ore = ResourceRow(gridObject, "ore", "lblOre", "ico_ore", view->lblOre);

    // Both the price box and the free button buy.
    auto price = Button(root, "goldContainer", { 0, -160, 0 }, view, "OnBuy");
    // The box that shows the price is the button's own sprite. The width is set through it without
    // a check, so this relies on Button giving its object a UISprite.
    view->goldContainer = price->ObjectPtr()->GetComponent<engine::UISprite>();
    view->goldContainer.Get()->SetWidth(200);
    view->imgGold = Sprite(price->ObjectPtr(), "imgGold", { -30, 0, 0 }, 40, 40);
    view->imgGold.Get()->SetSpriteName("ico_gold");
    view->lblGold = Label(price->ObjectPtr(), "lblGold", { 20, 0, 0 });
    // It takes the same position as the price box, so it starts hidden to keep the two from lying
    // on top of each other.
    auto free = Button(root, "btnFree", { 0, -160, 0 }, view, "OnBuy");
    view->btnFree = free;
    view->lblFree = Label(free->ObjectPtr(), "lblFree");
    free->ObjectPtr()->SetActive(false);
    root->Attach(view);
    view->Created();
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// A further page of this template needs a line here to be both registered and added to a library.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::QUICK_SHOP, &Build },
};

}

void QuickShopTemplate::Register()
{
    // The function-local static makes the pairing of view and mediator happen once, however often
    // Register is called.
    static const bool registered = ZR::MVC::RegisterAttribute::Register<QuickShop, QuickShopMediator>();
    (void)registered;
    FrameTemplates::RegisterPages(PAGES);
}

void QuickShopTemplate::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
