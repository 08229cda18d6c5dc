/*
 * Builds the wishing tree's objects in code: the dialog page, the level table page, the yield text
 * and the flying icon. Each builder receives a bare root, hangs children on it, stores references
 * to them in a view or effect component and attaches that component. The two pages are listed in
 * one table that both Register and AddTo read, while the effects are returned as templates to be
 * instantiated later. The dialog carries the text template, and the HUD's effect component
 * receives the icon template through Attach.
 */
#include "game/events/wishtree/WishTreeTemplates.h"
#include "content/resources/PrefabLib.h"
#include "content/tables/CostRecords.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "game/events/wishtree/WishingFlyEffect.h"
#include "game/events/wishtree/WishingTreeDetailView.h"
#include "game/events/wishtree/WishingTreeTextEffect.h"
#include "game/events/wishtree/WishingTreeView.h"
#include "game/hud/Chrome.h"
#include "game/items/ItemTemplateParts.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <array>
#include <string>

namespace {

using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Sprite;

// Distances between neighbouring resource buttons, and the size and column count shared by the
// table's captions, rows and list.
constexpr float BUTTON_GAP = 150;
constexpr float ROW_WIDTH = 700;
constexpr float ROW_HEIGHT = 40;
constexpr size_t COLUMNS = 7;

// Builds one resource's button with its labels and price. Buttons are centred for five entries:
// index 0 sits at x -300, index 2 at 0 and index 4 at 300.
std::shared_ptr<WishingTreeItem> ResourceButton(const Obj& parent, ResourceConstants tag, int index)
{
    auto o = Child(parent, "item" + std::to_string(index), { -300 + BUTTON_GAP * static_cast<float>(index), -150, 0 });
    auto item = std::make_shared<WishingTreeItem>();
    item->wishTag = static_cast<int32_t>(tag);
    item->lblNum = Label(o, "lblNum", { 0, 20, 0 });
    item->lblTips = Label(o, "lblTips", { 0, -20, 0 });
    // The coin icon and the price share one parent, so goldObj covers both with a single
    // reference.
    auto gold = Child(o, "goldObj", { 0, -50, 0 });
    Sprite(gold, "ico", { -20, 0, 0 }, 30, 30)->SetSpriteName("ico_gold");
    item->lblGold = Label(gold, "lblGold", { 10, 0, 0 });
    item->goldObj = gold;
    o->Attach(item);
    auto button = Button(o, "btn", {}, item, "ClickItem");
    // Wood is the one resource whose button carries the tutorial's marker.
    if (tag == ResourceConstants::WOOD)
        TutorialHighlightTargetMarker::Place(*button->Object(), "Wood");
    return item;
}

// Assembles the dialog; the order of calls matters where a child needs its parent, as the buttons
// do with the indicator.
void BuildTreeView(const Obj& root)
{
    auto view = std::make_shared<WishingTreeView>();
    view->lblLevel = Label(root, "lblLevel", { -250, 200, 0 });
    // The level label's pulse to 1.3 times its size is prepared here but left disabled, so it
    // rests until something enables it.
    auto pulse = view->lblLevel.Get()->Object()->AddComponent<engine::TweenScale>();
    pulse->From = { 1, 1, 1 };
    pulse->To = { 1.3f, 1.3f, 1.3f };
    pulse->SetEnabled(false);
    view->scale = pulse;
    view->slider = TemplateParts::Bar(root, "slider", { 0, 150, 0 }, 400);
    view->lblProgress = Label(root, "lblProgress", { 0, 150, 0 });
    view->lblFreeTimeText = Label(root, "lblFreeTimeText", { -100, 100, 0 });
    view->lblFreeTimes = Label(root, "lblFreeTimes", { 50, 100, 0 });
    view->indicator = Child(root, "indicator", { 0, -150, 0 });
    // This order fixes both the position on screen and the index in itemList: food is leftmost at
    // 0, sliver rightmost at 4.
    const std::array tags { ResourceConstants::FOOD, ResourceConstants::WOOD, ResourceConstants::STONE, ResourceConstants::ORE, ResourceConstants::SLIVER };
    for (size_t i = 0; i < tags.size(); ++i)
        view->itemList.emplace_back(ResourceButton(view->indicator.Get(), tags[i], static_cast<int>(i)));
    auto anchors = Child(root, "arrEffect", { 0, 0, 0 });
    // Anchors run from x -140 to 140 in steps of 20, while y cycles through 0, 40 and 80. Three
    // neighbours thus form one rising group, matching WishingFlyEffect::GROUP, and 15 anchors give
    // five groups. Changing the count changes how many groups can fly.
    for (int i = 0; i < WishTreeTemplates::ANCHORS; ++i)
        view->arrEffect.emplace_back(Child(anchors, std::to_string(i), { -140 + 20 * static_cast<float>(i), 40 * static_cast<float>(i % 3), 0 }));
    view->textEffectPrefab = WishTreeTemplates::TextEffect();
    root->Attach(view);
    Button(root, "btnDetail", { 300, 200, 0 }, view, "ClickDetail");
    root->AddComponent<__RegisterMediator>();
}

// Builds the row the list uses as its model, placed on the shelf rather than in the list itself.
std::shared_ptr<WishingTreeDetailItem> DetailRow(const Obj& shelf)
{
    auto o = Child(shelf, std::string(WishingTreeDetailItem::TYPE_NAME));
    // Laid out from its top-left corner, as the list places it: the columns under the captions.
    constexpr engine::Vector3 centre { ROW_WIDTH / 2, -ROW_HEIGHT / 2, 0 };
    // The collider covers the full 700 by 40 row and shares the background's centre, so both span
    // the same area.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    box->SetCenter(centre);
    auto row = std::make_shared<WishingTreeDetailItem>();
    row->bg = Sprite(o, "bg", centre, static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT));
    // Row columns line up with the captions: the centre is at x 350, so column 0 lies at 50 from
    // the row's left edge. With the list starting at x -350, that is -300, where the first caption
    // stands.
    for (size_t i = 0; i < COLUMNS; ++i)
        row->lblArray.emplace_back(Label(o, "lbl" + std::to_string(i), centre + engine::Vector3 { -300 + 100 * static_cast<float>(i), 0, 0 }));
    o->Attach(row);
    return row;
}

// Builds the table page: captions, scrolling list and the model row.
void BuildDetailView(const Obj& root)
{
    auto view = std::make_shared<WishingTreeDetailView>();
    view->lblDetailTips = Label(root, "lblDetailTips", { 0, 220, 0 });
    // The two arrays run in parallel and need COLUMNS entries each. Their order must also match
    // the strings that the detail mediator puts in a row, or figures appear under the wrong
    // caption.
    const char* captions[] = { "lblLevel", "lblWood", "lblFood", "lblStone", "lblOre", "lblSliver", "Free" };
    engine::Weak<engine::UILabel>* fields[] = { &view->lblLevel, &view->lblWood, &view->lblFood, &view->lblStone, &view->lblOre, &view->lblSliver, &view->Free };
    for (size_t i = 0; i < COLUMNS; ++i)
        *fields[i] = Label(root, captions[i], { -300 + 100 * static_cast<float>(i), 180, 0 });
    view->listView = TemplateParts::ScrollList(root, { -ROW_WIDTH / 2, 150, 0 }, ROW_WIDTH, ROW_HEIGHT, 150 + 265);
    auto shelf = ItemTemplateParts::Shelf(root);
    view->listItem = std::static_pointer_cast<ViewListItem>(DetailRow(shelf));
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

}

// Both labels start inactive: Play shows the yield, and ShowCrit shows the rate only for a rate of
// 2 or more.
std::shared_ptr<engine::Template> WishTreeTemplates::TextEffect()
{
    return std::make_shared<engine::Template>(engine::Template { "WishingTreeTextEffect", [](const Obj& root) {
        auto effect = std::make_shared<WishingTreeTextEffect>();
        effect->panel = root->AddComponent<engine::UIPanel>();
        auto obtain = Label(root, "lblObtain");
        obtain->Object()->SetActive(false);
        effect->lblObtain = obtain;
        auto crit = Label(root, "lblCrit", { 100, 0, 0 });
        crit->Object()->SetActive(false);
        effect->lblCrit = crit;
        root->Attach(effect);
    } });
}

// The icon's root starts inactive; WishingFlyEffect::Create activates each copy after resetting
// its transform.
std::shared_ptr<engine::Template> WishTreeTemplates::FlyIcon()
{
    return std::make_shared<engine::Template>(engine::Template { "WishingFlyIcon", [](const Obj& root) {
        auto icon = std::make_shared<WishingFlyIcon>();
        icon->panel = root->AddComponent<engine::UIPanel>();
        icon->icon = Sprite(root, "icon", {}, 40, 40);
        root->Attach(icon);
        root->SetActive(false);
    } });
}

namespace {

// A page added here reaches both Register and AddTo, so the two can't drift apart.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::WISHING_TREE_CONTENT, &BuildTreeView },
    { ContentID::WISHING_TREE_DETAIL_CONTENT, &BuildDetailView },
};

}

void WishTreeTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void WishTreeTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}

// Puts the fly effect on the HUD, or reuses the one already there, so a repeated call adds no
// second component but does replace the icon template.
void WishTreeTemplates::Attach(Chrome& chrome)
{
    engine::SceneObject* hud = chrome.Object();
    if (!hud)
        return;
    auto effect = hud->GetOrAddComponent<WishingFlyEffect>();
    effect->flyIconPrefab = FlyIcon();
    chrome.wishingIconEffect = effect;
}
