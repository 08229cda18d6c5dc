/*
 * Builds the object trees of four pack dialogs in code: the store, the reward view, the daily
 * offers and the random pack. Each builder makes the children, stores them in its view's or
 * block's fields, attaches that view and adds the mediator registration last. The store, daily and
 * random dialogs share one page geometry, and BlockParts fills their pack blocks from a
 * BlockColumn of positions. Templates for rows and tiles go on a shelf, and the fields that hold
 * them hand them to the lists and blocks. Many child names count as much as the fields, because
 * blocks and parts are also looked up by name.
 */
#include "game/purchase/PurchaseTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/items/ItemTemplateParts.h"
#include "game/purchase/DailyIAPItem.h"
#include "game/purchase/DailyIapView.h"
#include "game/purchase/IAPAdvanceItem.h"
#include "game/purchase/IAPItem.h"
#include "game/purchase/IAPRandomGridItem.h"
#include "game/purchase/IAPRandomItem.h"
#include "game/purchase/IAPRandomView.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/purchase/IAPRewardView.h"
#include "game/purchase/IAPView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/PagerTemplate.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <string>
#include <string_view>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Five tiles side by side fill a pack block half a page wide.
constexpr float TILE = 96;
// A page of the pack dialogs: a row of their paged lists, laid out from its top-left corner.
constexpr float PAGE_WIDTH = 1000, PAGE_HEIGHT = 520;
// Half of PAGE_HEIGHT, so that a page hung from here runs from 260 down to -260 and stays centred
// on the window. A change of the height needs a change here too.
constexpr float PAGE_TOP = 260;
// Measured from the page's top-left corner with y pointing up, hence (500, -260).
constexpr engine::Vector3 PAGE_CENTRE { PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, 0 };

// Where a pack block's parts stand, from the block's top-left corner: the pack rows place
// their "more" button from that corner too.
struct BlockColumn {
    // The x that the title, gold, time and extra reward lines and the tile grid are placed around.
    float centre;
    // The option and "more" buttons side by side, the buy button below them.
    float optionX, moreX, buttonsY;
    float buyX, buyY;
    // Both the grid's line length and the shift that centres a full line on the column.
    int tilesPerLine;
};
// For a block 500 wide with its corner at its own left edge: the centre is 250, and the second
// block of a page gets the same numbers because its object is moved by 500.
constexpr BlockColumn HALF_PAGE { PAGE_WIDTH / 4, 142, 249, -400, PAGE_WIDTH / 4, -470, 5 };
// This block's object stands at the page's corner and covers the whole page, so its x values count
// from the page's left edge and all fall in the right half, with the centre at 750.
constexpr BlockColumn PICTURE_PAGE { PAGE_WIDTH * 3 / 4, 680, 791, -400, PAGE_WIDTH * 3 / 4, -470, 5 };
// A third of the page: "more" beside the buy button, the tiles two by two.
constexpr BlockColumn THIRD_PAGE { PAGE_WIDTH / 6, 0, PAGE_WIDTH / 6 + 82, -470, PAGE_WIDTH / 6 - 82, -470, 2 };

// A reward tile under parent, named name, drawn around centre: a grid's tiles around their
// own place, a list's from their top-left corner.
std::shared_ptr<IAPRewardItem> RewardTile(const Obj& parent, const std::string& name, engine::Vector3 centre = {})
{
    // The object keeps its origin, and only the parts and the tap box move with centre. A grid
    // tile passes nothing; a list row passes (48, -48), so that its box runs from the corner to
    // (96, -96).
    auto o = Child(parent, name);
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ TILE, TILE, 0 });
    box->SetCenter(centre);
    auto tile = std::make_shared<IAPRewardItem>();
    // Offsets from the tile's centre, so the labels follow when the tile is drawn off its origin.
    const auto at = [&](float x, float y) { return centre + engine::Vector3 { x, y, 0 }; };
    tile->bg = Sprite(o, "bg", centre, static_cast<int>(TILE), static_cast<int>(TILE));
    tile->quality = Picture(o, "quality", centre, static_cast<int>(TILE) - 16);
    tile->texture = Picture(o, "texture", centre, static_cast<int>(TILE) - 24);
    tile->sprite = Sprite(o, "sprite", centre, static_cast<int>(TILE) - 24, static_cast<int>(TILE) - 24);
    tile->name = Label(o, "name", at(0, -50));
    tile->count = Label(o, "count", at(0, -75));
    tile->gemLevel = Label(o, "gem_level", at(30, 30));
    // Made hidden, so a tile shows no option mark until something turns it on.
    auto mark = Picture(o, "optionEffect", centre, static_cast<int>(TILE));
    mark->ObjectPtr()->SetActive(false);
    tile->optionEffect = mark;
    o->Attach(tile);
    ItemTemplateParts::ClickOn(o, tile, "OnClickRewardItem");
    return tile;
}

// Leaves the panel's depth unset: FillBlock deals with a block's depths, and only when its
// BlockFill has a base.
engine::Weak<engine::UIPanel> Panel(const Obj& parent, const std::string& name) { return Child(parent, name)->AddComponent<engine::UIPanel>(); }

// The paged list of the pack dialogs: a page's view, centred on the window.
std::shared_ptr<ZRListView> PageList(const Obj& root)
{
    // Row height and view height are both a page's, so exactly one page fills the list from (-500,
    // 260).
    auto list = TemplateParts::ScrollList(root, { -PAGE_WIDTH / 2, PAGE_TOP, 0 }, PAGE_WIDTH, PAGE_HEIGHT, PAGE_HEIGHT);
    // The list and its scroll view each hold a movement of their own. Both have to be horizontal,
    // and the cell width a full page, for the rows to stand side by side and be dragged that way.
    list->movement = ZRListView::Movement::Horizontal;
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->cellWidth = PAGE_WIDTH;
    return list;
}

// A page row's size, which its list reads; the page takes no tap itself.
void PageSize(const Obj& rowObject)
{
    // Disabled below but still needed for its measurements. Centred on PAGE_CENTRE, it covers (0,
    // 0) to (1000, -520), the same corner-based space the blocks are placed in.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ PAGE_WIDTH, PAGE_HEIGHT, 0 });
    box->SetCenter(PAGE_CENTRE);
    box->SetEnabled(false);
}

// The children of a pack block in its column; the caller attaches it.
void BlockParts(const Obj& o, IAPAdvanceItem& block, const std::shared_ptr<IAPAdvanceItem>& target, const BlockColumn& column)
{
    const float x = column.centre;
    block.titleSprite = Sprite(o, "titleSprite", { x, -40, 0 }, 200, 40);
    block.titleLabel = Label(o, "titleLabel", { x, -40, 0 });
    // The target is the same object as block, passed as a shared pointer because the buttons are
    // bound to it, while the reference only serves to fill the fields.
    auto more = Button(o, "btnMore", { column.moreX, column.buttonsY, 0 }, target, "OnMore");
    block.moreLabel = Label(more->ObjectPtr(), "moreLabel");
    auto buy = Button(o, "btnBuy", { column.buyX, column.buyY, 0 }, target, "OnBuy");
    block.buyLabel = Label(buy->ObjectPtr(), "buyLabel", { 0, 15, 0 });
    // Not kept in a field, so its name has to stay. It lies at buyLabel's height to strike out the
    // comparison price; the width of 10 is only a start, since SetComparisonPrice sizes it to the
    // text.
    Sprite(buy->ObjectPtr(), "black_line", { 0, 15, 0 }, 10, 2);
    block.priceLabel = Label(buy->ObjectPtr(), "priceLabel", { 0, -15, 0 });
    // Made for every column, even where a pack has no options; those dialogs find it by this name
    // and switch it off.
    auto option = Button(o, "btnOption", { column.optionX, column.buttonsY, 0 }, target, "OnOption");
    block.optionLabel = Label(option->ObjectPtr(), "optionLabel");
    block.goldIcon = Sprite(o, "goldIcon", { x - 60, -85, 0 }, 40, 40)->ObjectPtr();
    block.goldLabel = Label(o, "goldLabel", { x, -85, 0 });
    auto time = Child(o, "time", { x, -120, 0 });
    block.timeLabel = Label(time, "timeLabel");
    block.extraRewardLabel = Label(o, "extraRewardLabel", { x, -155, 0 });
    // The grid places its first tile at its own origin, the others a cell on.
    const float half = static_cast<float>(column.tilesPerLine - 1) / 2;
    // Half a line less half a tile is taken off the centre. For HALF_PAGE, half is 2 and the
    // origin 250 - 192 = 58, so five tiles have centres from 58 to 442 and edges from 10 to 490.
    // For THIRD_PAGE, half is 0.5 and the two tiles stand 48 to either side of the centre.
    auto grid = Child(o, "rewardGrid", { x - half * TILE, -235, 0 })->AddComponent<engine::UIGrid>();
    grid->CellWidth = TILE;
    grid->CellHeight = TILE + 20;
    grid->MaxPerLine = column.tilesPerLine;
    block.rewardGrid = grid;
    block.ribbenPanel = Panel(o, "ribbenPanel");
    block.rewardPanel = Panel(o, "rewardPanel");
    block.onlyPanel = Panel(o, "onlyPanel");
}

// The picture pack's block: the large picture on the left half, the pack on the right;
// the caller attaches it.
std::shared_ptr<IAPSpecialItem> PictureBlock(const Obj& o)
{
    // Created before its parts, since BlockParts needs it both as the block to fill and as the
    // target of its buttons.
    auto block = std::make_shared<IAPSpecialItem>();
    BlockParts(o, *block, block, PICTURE_PAGE);
    // Centred at (250, -260) and 400 wide, it leaves a margin of 50 within the left half.
    block->picTexture = Picture(o, "picTexture", { PAGE_WIDTH / 4, -PAGE_HEIGHT / 2, 0 }, 400);
    auto badge = Child(o, "onlyoneObj", { PAGE_WIDTH - 80, -40, 0 });
    block->onlyoneObj = badge;
    block->onlyoneBg = Sprite(badge, "onlyoneBg", {}, 100, 40);
    block->onlyone = Label(badge, "onlyone");
    return block;
}

// The row template of the store holds three layouts over the same page area: one picture pack, the
// wide pack blocks, and the small gold packs. Each has a parent object of its own, so a whole
// layout can be switched at once; none is switched off here.
void BuildItemRow(const Obj& shelf, IAPView& view)
{
    auto rowObject = Child(shelf, std::string(IAPItem::TYPE_NAME));
    PageSize(rowObject);
    auto row = std::make_shared<IAPItem>();
    // The row's own loading mark, apart from the one BuildIapView gives the dialog.
    row->indicator = Child(rowObject, "indicator", PAGE_CENTRE);
    auto rowShelf = ItemTemplateParts::Shelf(rowObject);
    row->tempItem = RewardTile(rowShelf, std::string(IAPRewardItem::TYPE_NAME));

    auto special = Child(rowObject, "specialGO");
    row->specialGO = special;
    // Blocks are named by their index on the page, which is how PackNamed finds the pack of a
    // tapped block. The single picture block is therefore "0", and the other two layouts count
    // from "0" as well.
    auto specialObject = Child(special, "0");
    auto specialBlock = PictureBlock(specialObject);
    specialBlock->freshObj = Child(specialObject, "freshObj");
    specialBlock->payBuilderObj = Child(specialObject, "payBuilderObj");
    specialBlock->desc = Label(specialObject, "desc", { PICTURE_PAGE.centre, -190, 0 });
    specialObject->Attach(specialBlock);
    row->specialItem = specialBlock;

    auto advance = Child(rowObject, "advanceGO");
    row->advanceGO = advance;
    for (size_t i = 0; i < IAPItem::ADVANCE_BLOCKS; ++i) {
        // Block 0 starts at x 0 and block 1 at 500, so HALF_PAGE's centre of 250 lands at 750 on
        // the page.
        auto o = Child(advance, std::to_string(i), { PAGE_WIDTH / 2 * static_cast<float>(i), 0, 0 });
        auto block = std::make_shared<IAPAdvanceItem>();
        BlockParts(o, *block, block, HALF_PAGE);
        o->Attach(block);
        row->advanceItems.push_back(block);
    }

    auto normal = Child(rowObject, "normalGO");
    row->normalGO = normal;
    for (size_t i = 0; i < IAPItem::NORMAL_BLOCKS; ++i) {
        // Three to a line on two lines. Block 4 has i % 3 = 1 and is on the second line, so it
        // stands at (500, -390); block 0 stands at (170, -130).
        auto o = Child(normal, std::to_string(i), PAGE_CENTRE + engine::Vector3 { -330.f + 330.f * static_cast<float>(i % 3), i < 3 ? 130.f : -130.f, 0 });
        auto block = std::make_shared<IAPNormalItem>();
        block->name = Label(o, "name", { 0, 60, 0 });
        auto buy = Button(o, "btnBuy", { 0, -80, 0 }, block, "OnBuyGold");
        block->price = Label(buy->ObjectPtr(), "price");
        auto goldObject = Child(o, "gold");
        auto gold = std::make_shared<IAPGold>();
        // Six pictures lie in the same place, each with its sprite fixed here; golds keeps them in
        // the order of their numbers, so an index picks the picture of that number.
        for (int k = 0; k < 6; ++k) {
            auto picture = Sprite(goldObject, "gold" + std::to_string(k), {}, 120, 100);
            picture->SetSpriteName("iap_gold_" + std::to_string(k));
            gold->golds.push_back(picture->ObjectPtr());
        }
        goldObject->Attach(gold);
        o->Attach(block);
        // Both lists grow together, so the same index gives a block and its gold pictures.
        row->normalItems.push_back(block);
        row->iapGolds.push_back(gold);
    }
    rowObject->Attach(row);
    view.listItem = std::static_pointer_cast<ViewListItem>(row);
}

// The row template is built into the view before the view is attached, and the pager is given the
// same shelf for its own use.
void BuildIapView(const Obj& root)
{
    auto view = std::make_shared<IAPView>();
    view->listView = PageList(root);
    auto shelf = ItemTemplateParts::Shelf(root);
    BuildItemRow(shelf, *view);
    view->spTitle = Sprite(root, "spTitle", { 0, 300, 0 }, 300, 50);
    view->lblTitle = Label(root, "lblTitle", { 0, 300, 0 });
    view->indicator = Child(root, "indicator");
    PagerTemplate::Build(view, root, shelf, { 0, -290, 0 }, 540);
    // Has to follow the pager's Build: nothing else here sets pagePointsParent, and it is
    // dereferenced at once.
    view->pagePointsParent.Get()->AddComponent<engine::UIPanel>()->SetDepth(10);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Serves both before and after a purchase: it holds the price and buy button as well as a group
// for the received rewards.
void BuildRewardView(const Obj& root)
{
    auto view = std::make_shared<IAPRewardView>();
    view->titleLabel = Label(root, "titleLabel", { 0, 300, 0 });
    // One tile wide, with rows of 116, which leaves 20 below each tile; the list runs from y 200
    // down to -250, above the buttons at -300.
    view->listView = TemplateParts::ScrollList(root, { -300, 200, 0 }, TILE, TILE + 20, 450);
    auto shelf = ItemTemplateParts::Shelf(root);
    // A list's row, from its top-left corner.
    view->listItem = std::static_pointer_cast<ViewListItem>(RewardTile(shelf, std::string(IAPRewardItem::TYPE_NAME), { TILE / 2, -TILE / 2, 0 }));
    view->goldLabel = Label(root, "goldLabel", { 200, 250, 0 });
    view->extraRewardLabel = Label(root, "extraRewardLabel", { 200, 220, 0 });
    auto time = Child(root, "time", { 200, 190, 0 });
    view->timeLabel = Label(time, "timeLabel");
    view->priceLabel = Label(root, "priceLabel", { 200, -250, 0 });
    auto buy = Button(root, "btnBuy", { 0, -300, 0 }, view, "OnClickPaymentBuy");
    view->buyLabel = Label(buy->ObjectPtr(), "buyLabel");
    Sprite(buy->ObjectPtr(), "black_line", {}, 10, 2);
    auto received = Child(root, "receivedGroup", { 0, -300, 0 });
    view->receivedGroup = received;
    view->youReceivedLabel = Label(received, "youReceivedLabel", { 0, 40, 0 });
    // At the group's origin, so it stands at (0, -300), exactly where the buy button is. One of
    // the two has to be hidden for the other to be usable.
    auto confirm = Button(received, "btnConfirm", {}, view, "OnClickConfirmButton");
    view->confirmLabel = Label(confirm->ObjectPtr(), "confirmLabel");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// A reward slot of the random pack's grid, in its row laid out from the top-left corner.
std::shared_ptr<RewardListItem> GridSlot(const Obj& parent, const std::string& name, float x)
{
    // The slot's origin is its centre, so the tap box and icon need no offset, unlike the tiles of
    // RewardTile's lists.
    auto o = Child(parent, name, { x, -TILE / 2, 0 });
    o->AddComponent<engine::BoxCollider>()->SetSize({ TILE, TILE, 0 });
    auto slot = std::make_shared<RewardListItem>();
    slot->ico_item = Picture(o, "ico", {}, 80);
    slot->lblNumber = Label(o, "number", { 0, -50, 0 });
    o->Attach(slot);
    ItemTemplateParts::ClickOn(o, slot, "ShowTooltip1");
    return slot;
}

// Shows a single pack, so there is no paged list or pager: the block itself stands where a page
// would, and its rewards scroll in a small list inside it.
void BuildRandomView(const Obj& root)
{
    auto view = std::make_shared<IAPRandomView>();
    view->indicator = Child(root, "indicator");
    // The block is a page of the pack dialogs, laid out from its top-left corner.
    auto blockObject = Child(root, std::string(IAPRandomItem::TYPE_NAME), { -PAGE_WIDTH / 2, PAGE_TOP, 0 });
    auto block = std::make_shared<IAPRandomItem>();
    // Where the pack picture's loading shows.
    Child(blockObject, "indicator", PAGE_CENTRE);
    auto special = Child(blockObject, "specialGO");
    block->specialGO = special;
    auto specialObject = Child(special, "0");
    auto specialBlock = PictureBlock(specialObject);
    // A drawn pack has no options: its refresh button stands there.
    specialObject->Find("btnOption")->SetActive(false);
    specialObject->Attach(specialBlock);
    block->specialItem = specialBlock;
    // Bound to the outer block, while the buy and more buttons belong to the picture block inside.
    // Both parents have no offset, so the same column position covers the hidden option button
    // exactly.
    auto refresh = Button(special, "btnRefresh", { PICTURE_PAGE.optionX, PICTURE_PAGE.buttonsY, 0 }, block, "OnClickRefresh");
    block->RefreshLabel = Label(refresh->ObjectPtr(), "RefreshLabel");

    // In the tiles' place, rows of three.
    auto list = TemplateParts::ScrollList(special, { PICTURE_PAGE.centre - 1.5f * TILE, -180, 0 }, 3 * TILE, TILE, 2 * TILE);
    // It reaches from x 606 to 894, centred on 750, and from -180 down to -372: two rows of 96 in
    // view, ending above the button line at -400.
    block->zrList = list;
    auto shelf = ItemTemplateParts::Shelf(blockObject);
    auto rowObject = Child(shelf, std::string(IAPRandomGridItem::TYPE_NAME));
    // The row's size; its slots take the taps.
    auto rowBox = rowObject->AddComponent<engine::BoxCollider>();
    // Three slots wide and one high, with the centre at (144, -48) so that the box starts at the
    // row's corner.
    rowBox->SetSize({ 3 * TILE, TILE, 0 });
    rowBox->SetCenter({ 1.5f * TILE, -TILE / 2, 0 });
    rowBox->SetEnabled(false);
    auto row = std::make_shared<IAPRandomGridItem>();
    // Slot centres fall at 48, 144 and 240, half a tile in from the left and then a tile apart.
    for (size_t i = 0; i < IAPRandomItem::PER_ROW; ++i)
        row->items.push_back(GridSlot(rowObject, std::to_string(i), TILE * (0.5f + static_cast<float>(i))));
    rowObject->Attach(row);
    block->itemTemplate = row;
    blockObject->Attach(block);
    view->item = block;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Like the store it pages through rows, but a row has a single layout of three narrow blocks, so
// it needs no special or normal parts.
void BuildDailyView(const Obj& root)
{
    auto view = std::make_shared<DailyIapView>();
    view->listView = PageList(root);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(DailyIAPItem::TYPE_NAME));
    PageSize(rowObject);
    auto row = std::make_shared<DailyIAPItem>();
    row->tempItem = RewardTile(ItemTemplateParts::Shelf(rowObject), std::string(IAPRewardItem::TYPE_NAME));
    auto daily = Child(rowObject, "dailyGO");
    row->dailyGO = daily;
    for (int i = 0; i < 3; ++i) {
        // The blocks start at 0, about 333 and about 667, and THIRD_PAGE is measured from each of
        // these corners.
        auto o = Child(daily, std::to_string(i), { PAGE_WIDTH / 3 * static_cast<float>(i), 0, 0 });
        auto block = std::make_shared<IAPAdvanceItem>();
        BlockParts(o, *block, block, THIRD_PAGE);
        // A daily pack has no options.
        o->Find("btnOption")->SetActive(false);
        // Renamed only after BlockParts, which creates it as "btnBuy". From here on a lookup by
        // the old name finds nothing in a daily block.
        o->Find("btnBuy")->SetName("buy_button");
        // Takes the buy button's exact place and starts hidden, so that the two can be swapped
        // without moving anything.
        auto sold = Button(o, "sold_button", { THIRD_PAGE.buyX, THIRD_PAGE.buyY, 0 }, block, "OnBuy");
        Label(sold->ObjectPtr(), "label");
        sold->ObjectPtr()->SetActive(false);
        o->Attach(block);
    }
    rowObject->Attach(row);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    view->tip = Label(root, "tip", { 0, -250, 0 });
    view->indicator = Child(root, "indicator");
    PagerTemplate::Build(view, root, shelf, { 0, -290, 0 }, 540);
    // As in the store, only possible once the pager has been built.
    view->pagePointsParent.Get()->AddComponent<engine::UIPanel>()->SetDepth(10);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}
}

namespace {

// One table for both ways of offering the dialogs, so a dialog added here reaches Register and
// AddTo alike. It stands after the builders because it takes their addresses.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::PAYMENT_CONTENT, &BuildIapView },
    { ContentID::IAPREWARDVIEW_CONTENT, &BuildRewardView },
    { ContentID::DAILY_IAP_CONTENT, &BuildDailyView },
    { ContentID::IAP_RANDOM_CONTENT, &BuildRandomView },
};

}

// Hands the table to the frame templates' own registration, with no library involved.
void PurchaseTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

// Puts the same pages into the library the caller gives.
void PurchaseTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
