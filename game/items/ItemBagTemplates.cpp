#include "game/items/ItemBagTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemNavigation.h"
#include "game/items/ItemTemplateParts.h"
#include "game/items/PlayerItemListView.h"
#include "game/items/PlayerListGridItem.h"
#include "game/items/StoreItemListView.h"
#include "game/items/StoreListGridItem.h"
#include "game/items/StoreNavigation.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"

using namespace ItemTemplateParts;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;

namespace {

constexpr float CELL_SIZE = 120;
// The item dialog's tab bar across its top.
constexpr float TAB_BAR_HEIGHT = 70;
constexpr int BAG_COLUMNS = 3;
// The store page's vertical tabs and the columns of offers beside them.
constexpr float STORE_TAB_WIDTH = 190;
constexpr int STORE_COLUMNS = 6;

std::string PathOf(std::string_view id) { return FrameTemplates::ContentPath(id); }

void Finish(const Obj& root, const std::shared_ptr<engine::Component>& view, int width, int height)
{
    auto layout = root->AddComponent<ReportLayout>();
    layout->width = width;
    layout->height = height;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildItemNavigation(const Obj& root)
{
    auto view = std::make_shared<ItemNavigation>();
    view->tabPage = TabPage(root, "tabPage", { 0, 0, 0 });
    view->playerItemTemplate = PathOf(ContentID::PLAYER_ITEM);
    view->storeTemplate = PathOf(ContentID::STORE_NAVIGATION);
    Finish(root, view, 1000, 556);
}

void BuildBag(const Obj& root)
{
    auto view = std::make_shared<PlayerItemListView>();
    // Laid out from the window's top-left corner; in the item dialog the container starts
    // below the dialog's tabs (outside it the view moves it up to the top).
    auto inner = Child(root, std::string(PlayerItemListView::INNER_CONTAINER), { 0, -TAB_BAR_HEIGHT, 0 });
    view->label_type_desc = Label(inner, "label_type_desc", { 300, 20, 0 });
    view->label_type_desc.Get()->Object()->SetActive(false);
    // As many columns as leave room for the description panel beside them.
    auto list = TemplateParts::ScrollList(inner, { 20, -10, 0 }, BAG_COLUMNS * (CELL_SIZE + 8), CELL_SIZE + 8, 460);
    view->listView = list;
    auto shelf = Shelf(root);
    auto [row, cell] = GridRow<PlayerListGridItem, PlayerItem>(shelf, CELL_SIZE, "onClick");
    auto* cellObject = cell->Object();
    auto cellPtr = cellObject->shared_from_this();
    cell->number = Label(cell->body.Get(), "number", { CELL_SIZE - 21, -CELL_SIZE + 20, 0 });
    cell->select = Sprite(cellPtr, "select", { CELL_SIZE / 2, -CELL_SIZE / 2, 0 }, static_cast<int>(CELL_SIZE), static_cast<int>(CELL_SIZE))->ObjectPtr();
    cell->newItem = Label(cellPtr, "new", { 20, -20, 0 });
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    auto empty = Child(inner, "emptyWarning", { 260, -240, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");

    auto desc = Child(inner, "desc", { 710, 0, 0 });
    view->descPanel = desc;
    view->texture_ico = Picture(desc, "texture_ico", { 0, -60, 0 }, 100);
    view->label_name = Label(desc, "label_name", { 0, -130, 0 });
    view->label_desc = Label(desc, "label_desc", { 0, -180, 0 });
    auto slider = Slider(desc, "slider_use", { -100, -300, 0 }, 200);
    engine::EventDelegate::Add(slider->OnChange, { view, "onSliderChange" });
    view->slider_use = slider;
    Button(slider->ObjectPtr(), "btnSub", { -130, 0, 0 }, view, "onClickSubCount");
    Button(slider->ObjectPtr(), "btnAdd", { 330, 0, 0 }, view, "onClickAddCount");
    auto inputObject = Child(desc, "countInput", { 60, -350, 0 });
    inputObject->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    auto input = inputObject->AddComponent<engine::UIInput>();
    input->Label = Label(inputObject, "label");
    engine::EventDelegate::Add(input->OnSubmit, { view, "onInputReturn" });
    view->countInput = input;
    view->label_useCount = Label(desc, "label_useCount", { 140, -350, 0 });
    auto use = Button(desc, "btn_use", { 0, -420, 0 }, view, "clickItemUse");
    view->btn_use = use;
    view->label_use = Label(use->ObjectPtr(), "label_use");
    Finish(root, view, 1000, 556);
}

void BuildStoreNavigation(const Obj& root)
{
    auto view = std::make_shared<StoreNavigation>();
    // The vertical tabs down the window's left edge below the dialog's tabs; the list
    // stands beside them.
    view->tabPage = TabPage(root, "tabPage", { 0, -TAB_BAR_HEIGHT - 10, 0 });
    view->listTemplate = PathOf(ContentID::STORE);
    view->labelHotsale = Label(root, "labelHotsale", { 100, 20, 0 });
    Finish(root, view, 1000, 556);
}

void BuildStoreList(const Obj& root)
{
    auto view = std::make_shared<StoreItemListView>();
    // From the store page's tab panel, right of its tabs; as many columns as its view holds.
    auto list = TemplateParts::ScrollList(root, { STORE_TAB_WIDTH + 10, 0, 0 }, STORE_COLUMNS * (CELL_SIZE + 8), CELL_SIZE + 8, 400);
    view->listView = list;
    auto shelf = Shelf(root);
    auto [row, cell] = GridRow<StoreListGridItem, StoreItem>(shelf, CELL_SIZE, "onClickItem");
    auto cellPtr = cell->Object()->shared_from_this();
    auto body = cell->body.Get();
    cell->name = Label(cellPtr, "name", { CELL_SIZE / 2, -10, 0 });
    cell->number = Label(body, "number", { CELL_SIZE - 20, -CELL_SIZE + 40, 0 });
    auto price = Button(body, "ZR-ValueButton", { CELL_SIZE / 2, -CELL_SIZE + 15, 0 }, cell, "onClickBuy");
    cell->price = Label(price->ObjectPtr(), "number_label");
    // The price button lies on the cell: the cell is drawn at its own depth, the button over it.
    TemplateParts::Area(cellPtr, static_cast<int>(CELL_SIZE), static_cast<int>(CELL_SIZE));
    price->ObjectPtr()->GetComponent<engine::UISprite>()->SetDepth(1);
    view->listGridItem = std::static_pointer_cast<ListGridItem>(row);
    auto empty = Child(root, "emptyWarning", { 500, -240, 0 });
    view->emptyWarning = empty;
    view->lblEmptyWarning = Label(empty, "text");
    // The window it is shown in is the item dialog's, as wide as the dialog's pages.
    Finish(root, view, 1000, 556);
}

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::ITEM_NAVIGATION, &BuildItemNavigation },
    { ContentID::PLAYER_ITEM, &BuildBag },
    { ContentID::STORE_NAVIGATION, &BuildStoreNavigation },
    { ContentID::STORE, &BuildStoreList },
};

}

void ItemBagTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void ItemBagTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
