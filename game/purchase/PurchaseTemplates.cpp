#include "game/purchase/PurchaseTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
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

constexpr float TILE = 110;

// A reward tile under parent, named name.
std::shared_ptr<IAPRewardItem> RewardTile(const Obj& parent, const std::string& name)
{
    auto o = Child(parent, name);
    o->AddComponent<engine::BoxCollider>()->SetSize({ TILE, TILE, 0 });
    auto tile = std::make_shared<IAPRewardItem>();
    tile->bg = Sprite(o, "bg", {}, static_cast<int>(TILE), static_cast<int>(TILE));
    tile->quality = Picture(o, "quality", {}, 90);
    tile->texture = Picture(o, "texture", {}, 80);
    tile->sprite = Sprite(o, "sprite", {}, 80, 80);
    tile->name = Label(o, "name", { 0, -50, 0 });
    tile->count = Label(o, "count", { 0, -75, 0 });
    tile->gemLevel = Label(o, "gem_level", { 30, 30, 0 });
    auto mark = Picture(o, "optionEffect", {}, static_cast<int>(TILE));
    mark->ObjectPtr()->SetActive(false);
    tile->optionEffect = mark;
    o->Attach(tile);
    ItemTemplateParts::ClickOn(o, tile, "OnClickRewardItem");
    return tile;
}

engine::Weak<engine::UIPanel> Panel(const Obj& parent, const std::string& name) { return Child(parent, name)->AddComponent<engine::UIPanel>(); }

// The children of a pack block; the caller attaches it.
void BlockParts(const Obj& o, IAPAdvanceItem& block, const std::shared_ptr<IAPAdvanceItem>& target)
{
    block.titleSprite = Sprite(o, "titleSprite", { 0, 200, 0 }, 200, 40);
    block.titleLabel = Label(o, "titleLabel", { 0, 200, 0 });
    auto more = Button(o, "btnMore", { 249, -200, 0 }, target, "OnMore");
    block.moreLabel = Label(more->ObjectPtr(), "moreLabel");
    auto buy = Button(o, "btnBuy", { 0, -200, 0 }, target, "OnBuy");
    block.buyLabel = Label(buy->ObjectPtr(), "buyLabel", { 0, 15, 0 });
    Sprite(buy->ObjectPtr(), "black_line", { 0, 15, 0 }, 10, 2);
    block.priceLabel = Label(buy->ObjectPtr(), "priceLabel", { 0, -15, 0 });
    auto option = Button(o, "btnOption", { -249, -200, 0 }, target, "OnOption");
    block.optionLabel = Label(option->ObjectPtr(), "optionLabel");
    block.goldIcon = Sprite(o, "goldIcon", { -60, 150, 0 }, 40, 40)->ObjectPtr();
    block.goldLabel = Label(o, "goldLabel", { 0, 150, 0 });
    auto time = Child(o, "time", { 0, 120, 0 });
    block.timeLabel = Label(time, "timeLabel");
    block.extraRewardLabel = Label(o, "extraRewardLabel", { 0, 90, 0 });
    auto grid = Child(o, "rewardGrid", { -220, 0, 0 })->AddComponent<engine::UIGrid>();
    grid->CellWidth = TILE;
    block.rewardGrid = grid;
    block.ribbenPanel = Panel(o, "ribbenPanel");
    block.rewardPanel = Panel(o, "rewardPanel");
    block.onlyPanel = Panel(o, "onlyPanel");
}

void BuildItemRow(const Obj& shelf, IAPView& view)
{
    auto rowObject = Child(shelf, std::string(IAPItem::TYPE_NAME));
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 1000, 520, 0 });
    auto row = std::make_shared<IAPItem>();
    row->indicator = Child(rowObject, "indicator");
    auto rowShelf = ItemTemplateParts::Shelf(rowObject);
    row->tempItem = RewardTile(rowShelf, std::string(IAPRewardItem::TYPE_NAME));

    auto special = Child(rowObject, "specialGO");
    row->specialGO = special;
    auto specialObject = Child(special, "0");
    auto specialBlock = std::make_shared<IAPSpecialItem>();
    BlockParts(specialObject, *specialBlock, specialBlock);
    specialBlock->picTexture = Picture(specialObject, "picTexture", { -250, 0, 0 }, 400);
    auto badge = Child(specialObject, "onlyoneObj", { 300, 220, 0 });
    specialBlock->onlyoneObj = badge;
    specialBlock->onlyoneBg = Sprite(badge, "onlyoneBg", {}, 100, 40);
    specialBlock->onlyone = Label(badge, "onlyone");
    specialBlock->freshObj = Child(specialObject, "freshObj");
    specialBlock->payBuilderObj = Child(specialObject, "payBuilderObj");
    specialBlock->desc = Label(specialObject, "desc", { 0, 60, 0 });
    specialObject->Attach(specialBlock);
    row->specialItem = specialBlock;

    auto advance = Child(rowObject, "advanceGO");
    row->advanceGO = advance;
    for (size_t i = 0; i < IAPItem::ADVANCE_BLOCKS; ++i) {
        auto o = Child(advance, std::to_string(i), { -250.f + 500.f * static_cast<float>(i), 0, 0 });
        auto block = std::make_shared<IAPAdvanceItem>();
        BlockParts(o, *block, block);
        o->Attach(block);
        row->advanceItems.push_back(block);
    }

    auto normal = Child(rowObject, "normalGO");
    row->normalGO = normal;
    for (size_t i = 0; i < IAPItem::NORMAL_BLOCKS; ++i) {
        auto o = Child(normal, std::to_string(i), { -330.f + 330.f * static_cast<float>(i % 3), i < 3 ? 120.f : -120.f, 0 });
        auto block = std::make_shared<IAPNormalItem>();
        block->name = Label(o, "name", { 0, 60, 0 });
        auto buy = Button(o, "btnBuy", { 0, -80, 0 }, block, "OnBuyGold");
        block->price = Label(buy->ObjectPtr(), "price");
        auto goldObject = Child(o, "gold");
        auto gold = std::make_shared<IAPGold>();
        for (int k = 0; k < 6; ++k) {
            auto picture = Sprite(goldObject, "gold" + std::to_string(k), {}, 120, 100);
            picture->SetSpriteName("iap_gold_" + std::to_string(k));
            gold->golds.push_back(picture->ObjectPtr());
        }
        goldObject->Attach(gold);
        o->Attach(block);
        row->normalItems.push_back(block);
        row->iapGolds.push_back(gold);
    }
    rowObject->Attach(row);
    view.listItem = std::static_pointer_cast<ViewListItem>(row);
}

void BuildIapView(const Obj& root)
{
    auto view = std::make_shared<IAPView>();
    view->listView = ItemTemplateParts::List(root, "listView", { -500, 260, 0 }, true);
    auto shelf = ItemTemplateParts::Shelf(root);
    BuildItemRow(shelf, *view);
    view->spTitle = Sprite(root, "spTitle", { 0, 300, 0 }, 300, 50);
    view->lblTitle = Label(root, "lblTitle", { 0, 300, 0 });
    view->indicator = Child(root, "indicator");
    PagerTemplate::Build(view, root, shelf, { 0, -290, 0 }, 540);
    view->pagePointsParent.Get()->AddComponent<engine::UIPanel>()->SetDepth(10);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildRewardView(const Obj& root)
{
    auto view = std::make_shared<IAPRewardView>();
    view->titleLabel = Label(root, "titleLabel", { 0, 300, 0 });
    view->listView = ItemTemplateParts::List(root, "listView", { -300, 200, 0 }, false);
    auto shelf = ItemTemplateParts::Shelf(root);
    view->listItem = std::static_pointer_cast<ViewListItem>(RewardTile(shelf, std::string(IAPRewardItem::TYPE_NAME)));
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
    auto confirm = Button(received, "btnConfirm", {}, view, "OnClickConfirmButton");
    view->confirmLabel = Label(confirm->ObjectPtr(), "confirmLabel");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// A reward slot of the random pack's grid.
std::shared_ptr<RewardListItem> GridSlot(const Obj& parent, const std::string& name, float x)
{
    auto o = Child(parent, name, { x, 0, 0 });
    auto slot = std::make_shared<RewardListItem>();
    slot->ico_item = Picture(o, "ico", {}, 80);
    slot->lblNumber = Label(o, "number", { 0, -50, 0 });
    o->Attach(slot);
    ItemTemplateParts::ClickOn(o, slot, "ShowTooltip1");
    return slot;
}

void BuildRandomView(const Obj& root)
{
    auto view = std::make_shared<IAPRandomView>();
    view->indicator = Child(root, "indicator");
    auto blockObject = Child(root, std::string(IAPRandomItem::TYPE_NAME));
    auto block = std::make_shared<IAPRandomItem>();
    // Where the pack picture's loading shows.
    Child(blockObject, "indicator");
    auto special = Child(blockObject, "specialGO");
    block->specialGO = special;
    auto specialObject = Child(special, "0");
    auto specialBlock = std::make_shared<IAPSpecialItem>();
    BlockParts(specialObject, *specialBlock, specialBlock);
    // A drawn pack has no options.
    specialObject->Find("btnOption")->SetActive(false);
    specialBlock->picTexture = Picture(specialObject, "picTexture", { -250, 0, 0 }, 400);
    auto badge = Child(specialObject, "onlyoneObj", { 300, 220, 0 });
    specialBlock->onlyoneObj = badge;
    specialBlock->onlyoneBg = Sprite(badge, "onlyoneBg", {}, 100, 40);
    specialBlock->onlyone = Label(badge, "onlyone");
    specialObject->Attach(specialBlock);
    block->specialItem = specialBlock;
    auto refresh = Button(special, "btnRefresh", { -249, -200, 0 }, block, "OnClickRefresh");
    block->RefreshLabel = Label(refresh->ObjectPtr(), "RefreshLabel");

    auto list = ItemTemplateParts::List(special, "zrList", { -220, 60, 0 }, false);
    list->cellHeight = TILE;
    block->zrList = list;
    auto shelf = ItemTemplateParts::Shelf(blockObject);
    auto rowObject = Child(shelf, std::string(IAPRandomGridItem::TYPE_NAME));
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 3 * TILE, TILE, 0 });
    auto row = std::make_shared<IAPRandomGridItem>();
    for (size_t i = 0; i < IAPRandomItem::PER_ROW; ++i)
        row->items.push_back(GridSlot(rowObject, std::to_string(i), TILE * (0.5f + static_cast<float>(i))));
    rowObject->Attach(row);
    block->itemTemplate = row;
    blockObject->Attach(block);
    view->item = block;
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildDailyView(const Obj& root)
{
    auto view = std::make_shared<DailyIapView>();
    view->listView = ItemTemplateParts::List(root, "listView", { -500, 260, 0 }, true);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(DailyIAPItem::TYPE_NAME));
    rowObject->AddComponent<engine::BoxCollider>()->SetSize({ 1000, 520, 0 });
    auto row = std::make_shared<DailyIAPItem>();
    row->tempItem = RewardTile(ItemTemplateParts::Shelf(rowObject), std::string(IAPRewardItem::TYPE_NAME));
    auto daily = Child(rowObject, "dailyGO");
    row->dailyGO = daily;
    for (int i = 0; i < 3; ++i) {
        auto o = Child(daily, std::to_string(i), { -330.f + 330.f * static_cast<float>(i), 0, 0 });
        auto block = std::make_shared<IAPAdvanceItem>();
        BlockParts(o, *block, block);
        o->Find("btnBuy")->SetName("buy_button");
        auto sold = Button(o, "sold_button", { 0, -200, 0 }, block, "OnBuy");
        Label(sold->ObjectPtr(), "label");
        sold->ObjectPtr()->SetActive(false);
        o->Attach(block);
    }
    rowObject->Attach(row);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    view->tip = Label(root, "tip", { 0, -250, 0 });
    view->indicator = Child(root, "indicator");
    PagerTemplate::Build(view, root, shelf, { 0, -290, 0 }, 540);
    view->pagePointsParent.Get()->AddComponent<engine::UIPanel>()->SetDepth(10);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}
}

namespace {

constexpr FrameTemplates::Page PAGES[] {
    { ContentID::PAYMENT_CONTENT, &BuildIapView },
    { ContentID::IAPREWARDVIEW_CONTENT, &BuildRewardView },
    { ContentID::DAILY_IAP_CONTENT, &BuildDailyView },
    { ContentID::IAP_RANDOM_CONTENT, &BuildRandomView },
};

}

void PurchaseTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void PurchaseTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
