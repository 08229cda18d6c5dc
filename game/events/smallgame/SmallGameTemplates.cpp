/*
 * Builds the object trees of two screens in code and hands them to the frame system as pages. Each
 * builder makes its view first, then creates the parts under the given root and stores each one in
 * the view's field for it, and attaches the view when those fields are filled. Buttons reach the
 * view through method names given as strings, so those names must match the view's own. Chests
 * come from one helper, used for both reward grids and for the strip's sample item. Positions are
 * relative to the parent object, with y growing upward.
 */
#include "game/events/smallgame/SmallGameTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenHeight.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenColor.h"
#include "game/events/smallgame/SmallGame.h"
#include "game/events/smallgame/SmallGameBoard.h"
#include "game/events/smallgame/SmallGameBoardItem.h"
#include "game/purchase/IAPRewardItem.h"
#include "game/events/smallgame/SmallGameChest.h"
#include "game/items/ItemTemplateParts.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using TemplateParts::Bar;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

// Side of a chest's tap area and frame. The grid spacing and the strip's height and cell width
// follow from it, while the pictures inside a chest have fixed sizes of their own and do not.
constexpr float CHEST = 120;
constexpr float ROW_WIDTH = 900, ROW_HEIGHT = 160;
// Upper and lower edge of the board's list: 175 - (-265) = 440 high, which shows two rows of 160
// and three quarters of a third.
constexpr float LIST_TOP = 175, LIST_BOTTOM = -265;
// The nearer collider takes a tap when their depths tie: a row this far back lies behind
// its buttons (at 0) and before its list's drag area (from 0.5).
constexpr float BEHIND_ITS_BUTTONS = 0.25f;
// At three chests to a line this fills two lines of a grid; the nine below fill three.
constexpr int NORMAL_CHESTS = 6;
constexpr int ADVANCE_CHESTS = 9;

// A chest drawn around centre: the grids' chests around their own place, the strip's from
// their top-left corner, as a list places its rows.
std::shared_ptr<SmallGameChest> Chest(const Obj& parent, const std::string& name, engine::Vector3 at, engine::Vector3 centre = {})
{
    auto o = Child(parent, name, at);
    // The tap area takes the same centre as the pictures, so it stays over the drawing both for a
    // chest placed by its middle and for one placed by its corner.
    auto box = o->AddComponent<engine::BoxCollider>();
    box->SetSize({ CHEST, CHEST, 0 });
    box->SetCenter(centre);
    auto chest = std::make_shared<SmallGameChest>();
    auto ico = Picture(o, "ico", centre, 100);
    auto pop = ico->ObjectPtr()->AddComponent<engine::TweenScale>();
    pop->From = { 0.3f, 0.3f, 1 };
    pop->To = { 1, 1, 1 };
    // Switched off here so that building the chest does not start the pop; it grows the icon from
    // 0.3 to full size once enabled.
    pop->SetEnabled(false);
    chest->ico = ico;
    chest->quality = Picture(o, "quality", centre, 110);
    chest->cross = Sprite(o, "cross", centre, 60, 60)->ObjectPtr();
    // The number and its background share one object, so switching goNumber shows or hides both.
    auto badge = Child(o, "goNumber", centre + engine::Vector3 { 35, -40, 0 });
    Sprite(badge, "bg", {}, 40, 24);
    chest->lblNumber = Label(badge, "lblNumber");
    chest->goNumber = badge;
    chest->goFrame = Sprite(o, "goFrame", centre, static_cast<int>(CHEST), static_cast<int>(CHEST))->ObjectPtr();
    chest->goBomb = Sprite(o, "goBomb", centre, 90, 90)->ObjectPtr();
    chest->goSelect = Sprite(o, "goSelect", centre + engine::Vector3 { 0, 50, 0 }, 40, 40)->ObjectPtr();
    // The object now holds the chest. The grids keep only weak references, so without this their
    // chests would be gone as soon as they were built.
    o->Attach(chest);
    auto button = o->AddComponent<engine::UIButton>();
    // The handler is found by its name: renaming the method means changing this string too.
    engine::EventDelegate::Add(button->OnClick, engine::EventDelegate(chest, "OnClickSmallGameChest"));
    return chest;
}

// Lays out count chests in lines of perRow, left to right and top to bottom, named by their index,
// and appends them to out in that same order, so a position in the vector is a place in the grid.
void Grid(const Obj& root, const std::string& name, int count, int perRow, std::vector<engine::Weak<SmallGameChest>>& out)
{
    // Moves the grid left by half the distance between its first and last column, which centres
    // it. With three columns the step is 120 * 1.2 = 144, the shift 2 * 120 * 0.6 = 144, and the
    // columns stand at -144, 0 and 144.
    auto grid = Child(root, name, { -static_cast<float>(perRow - 1) * CHEST * 0.6f, 120, 0 });
    for (int i = 0; i < count; ++i)
        out.push_back(Chest(grid, std::to_string(i), { static_cast<float>(i % perRow) * CHEST * 1.2f, -static_cast<float>(i / perRow) * CHEST * 1.2f, 0 }));
}

// Fills a SmallGame view from the back of the screen to the front: the cave content, the rows of
// numbers, the buttons, the two reward groups and the strip of won chests.
void BuildSmallGame(const Obj& root)
{
    auto view = std::make_shared<SmallGame>();
    view->indicator = Child(root, "indicator");

    auto content = Child(root, "contentGroup");
    view->contentGroup = content;
    view->contentPanel = content->AddComponent<engine::UIPanel>();
    auto bg = Sprite(content, "bg", {}, 1000, 560);
    view->tweenAlphaBG = bg->ObjectPtr()->AddComponent<engine::TweenAlpha>();
    auto bgAni = Sprite(content, "bgAni", {}, 1000, 560);
    view->tweenAlphaBGAni = bgAni->ObjectPtr()->AddComponent<engine::TweenAlpha>();
    view->tweenScaleBGAni = bgAni->ObjectPtr()->AddComponent<engine::TweenScale>();
    view->tweenPositionBGAni = bgAni->ObjectPtr()->AddComponent<engine::TweenPosition>();
    // The four background tweens share one length, set here so that they cannot drift apart, and
    // they start switched off. The raw pointers are used only inside the loop, while the objects
    // hold the tweens.
    for (auto* tween : std::initializer_list<engine::UITweener*> { view->tweenAlphaBG.Get().get(), view->tweenAlphaBGAni.Get().get(),
             view->tweenScaleBGAni.Get().get(), view->tweenPositionBGAni.Get().get() }) {
        tween->Duration = 1.5f;
        tween->SetEnabled(false);
    }
    // The model's place is given from the window's top-left corner.
    auto fade = Child(content, "monster", { -500, 278, 0 });
    view->tweenAlphaMonster = fade->AddComponent<engine::TweenAlpha>();
    view->tweenAlphaMonster.Get()->SetEnabled(false);
    view->lblPercent = Label(content, "lblPercent", { 0, 250, 0 });
    view->progressBar = Bar(content, "progressBar", { -200, 220, 0 }, 400);
    auto effect = Child(content, "attackEffect", { 0, 0, 0 });
    // Three glows at x -40, 0 and 40 go into attackEffectSprites first and the slash follows as
    // the fourth. The glows carry a TweenAlpha and the slash a TweenHeight, so code that walks the
    // vector must allow for both.
    for (int i = 0; i < 3; ++i) {
        auto glow = Sprite(effect, "star_glow", { -40.f + 40.f * static_cast<float>(i), 20, 0 }, 60, 60);
        glow->ObjectPtr()->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
        view->attackEffectSprites.push_back(glow);
    }
    auto slash = Sprite(effect, "slash", {}, 200, 20);
    slash->ObjectPtr()->AddComponent<engine::TweenHeight>()->SetEnabled(false);
    view->attackEffectSprites.push_back(slash);
    // The whole effect is hidden through its parent, while the tweens on its sprites are switched
    // off one by one.
    effect->SetActive(false);
    view->attackEffect = effect;

    view->advanceModeBG = Sprite(root, "advanceModeBG", {}, 1000, 560)->ObjectPtr();

    auto swords = Child(root, "swordRow", { -450, 300, 0 });
    auto swordButton = Sprite(swords, "button", {}, 200, 40);
    // The tap area has the size of the sprite it lies on; change both together.
    swordButton->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ 200, 40, 0 });
    view->lblHave = Label(swords, "lblHave");
    Sprite(swords, "ico", {}, 30, 30);
    view->lblSwordCount = Label(swords, "lblSwordCount");

    auto cost = Child(root, "costRow", { 450, -300, 0 });
    Sprite(cost, "button", {}, 200, 40);
    view->lblCost = Label(cost, "lblCost");
    Sprite(cost, "Sprite", {}, 30, 30);
    view->lblCostVale = Label(cost, "lblCostVale");

    view->lblRewards = Label(root, "lblRewards", { -450, -200, 0 });
    auto hint = Label(root, "lblFreeAttack", { 0, -240, 0 });
    hint->ObjectPtr()->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
    view->lblFreeAttack = hint;
    view->lblTime = Label(root, "lblTime", { -80, -270, 0 });
    view->lblTimeValue = Label(root, "lblTimeValue", { 80, -270, 0 });

    auto mode = Button(root, "btnMaxAttack", { -300, -300, 0 }, view, "OnSwichMaxAttackMode");
    view->btnMaxAttack = mode;
    view->lblMaxAttack = Label(mode->ObjectPtr(), "lblMaxAttack");
    view->btnAttackMask = Button(root, "btnAttackMask", { 0, 0, 0 }, view, "OnSwitchAttackMode");

    // Both reward groups are built in full and hidden. Their claim buttons call the same
    // OnClaimReward, so the handler cannot tell from the call which group was showing.
    auto normal = Child(root, "goNormalRewards");
    view->goNormalRewards = normal;
    view->lblNormalTitle = Label(normal, "lblNormalTitle", { 0, 250, 0 });
    view->lblNormalTip = Label(normal, "lblNormalTip", { 0, 220, 0 });
    Grid(normal, "grid", NORMAL_CHESTS, 3, view->normalSmallGameChests);
    auto normalClaim = Button(normal, "btnClaim", { 0, -260, 0 }, view, "OnClaimReward");
    Sprite(normalClaim->ObjectPtr(), "bg", {}, 256, 60);
    view->lblNormalAccept = Label(normalClaim->ObjectPtr(), "lblNormalAccept");
    normal->SetActive(false);

    auto advance = Child(root, "goAdvanceRewards");
    view->goAdvanceRewards = advance;
    view->lblAdvanceTitle = Label(advance, "lblAdvanceTitle", { 0, 250, 0 });
    Grid(advance, "grid", ADVANCE_CHESTS, 3, view->advanceSmallGameChests);
    auto advanceClaim = Button(advance, "btnClaim", { 0, -260, 0 }, view, "OnClaimReward");
    view->lblAdvanceAccept = Label(advanceClaim->ObjectPtr(), "lblAdvanceAccept");
    advance->SetActive(false);

    // Above the mode button, left of the chests' grids.
    auto strip = Child(root, "strip", { -480, -140, 0 });
    // The strip is 2 * 120 + 20 = 260 wide: two whole chests and the edge of a third. It runs from
    // x -480 to -220, just short of the grids' left edge at -144 - 60 = -204.
    auto list = TemplateParts::ScrollList(strip, {}, 2 * CHEST + 20, CHEST, CHEST);
    // The direction is set twice because the list and the scroll view under it each have a
    // movement of their own; both have to be horizontal.
    list->movement = ZRListView::Movement::Horizontal;
    list->dragPanel.Get()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    list->cellWidth = CHEST;
    // The tray the won chests lie in, under its drag area.
    Sprite(list->ObjectPtr(), "tray", { CHEST + 10, -CHEST / 2, 0 }, 2 * static_cast<int>(CHEST) + 20, static_cast<int>(CHEST));
    view->listView = list;
    auto shelf = ItemTemplateParts::Shelf(root);
    // The sample chest for the strip, kept on a shelf. Its centre lies half a chest right of and
    // below its origin, which makes the origin its top-left corner.
    view->tempItem = Chest(shelf, std::string(SmallGameChest::TYPE_NAME), {}, { CHEST / 2, -CHEST / 2, 0 });
    // Has the same position as swordRow above, so the two need to be moved together.
    view->collectTarget = Child(root, "collectTarget", { -450, 300, 0 });
    view->_indicator = Child(root, "_indicator");
    // Attached once the fields are set, and the mediator's component is added after it, so neither
    // step meets a half-filled view.
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Fills the board's view and two nested samples: the row for a monster tier, and inside the row
// the tile for one of its rewards.
void BuildBoard(const Obj& root)
{
    auto view = std::make_shared<SmallGameBoard>();
    auto energy = Child(root, "energy", { -380, 260, 0 });
    Sprite(energy, "ico", { -30, 0, 0 }, 30, 30);
    view->lblEnergyValue = Label(energy, "lblEnergyValue");
    // Under the header's close button.
    view->lblHelp = Button(root, "lblHelp", { 420, 210, 0 }, view, "OnClickHelp");
    view->helpContent = TemplateParts::HelpPanel(root);
    view->listView = TemplateParts::ScrollList(root, { -ROW_WIDTH / 2, LIST_TOP, 0 }, ROW_WIDTH, ROW_HEIGHT, LIST_TOP - LIST_BOTTOM);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(SmallGameBoardItem::TYPE_NAME));
    // The list places a row by its top-left corner; the row is drawn around its centre. It
    // lies behind its buttons, which take their taps where it takes the rest.
    auto box = rowObject->AddComponent<engine::BoxCollider>();
    box->SetSize({ ROW_WIDTH, ROW_HEIGHT, 0 });
    box->SetCenter({ ROW_WIDTH / 2, -ROW_HEIGHT / 2, BEHIND_ITS_BUTTONS });
    // Everything drawn in a row hangs under body, which sits at the row's middle, so the positions
    // below count from the centre and not from the corner the list uses.
    auto body = Child(rowObject, "body", { ROW_WIDTH / 2, -ROW_HEIGHT / 2, 0 });
    auto row = std::make_shared<SmallGameBoardItem>();
    auto bg = Sprite(body, "bg", {}, 890, 150);
    row->bg = bg;
    row->tweenHeight = bg->ObjectPtr()->AddComponent<engine::TweenHeight>();
    // Starts from the background's built height of 150 and doubles it; the two starting values
    // have to stay equal or the row would jump when the tween begins.
    row->tweenHeight.Get()->From = 150;
    row->tweenHeight.Get()->To = 300;
    row->tweenHeight.Get()->Duration = 0.3f;
    row->tweenHeight.Get()->SetEnabled(false);
    auto glow = Sprite(body, "sprEffect", {}, 890, 150);
    row->sprEffect = glow;
    row->twEffect = glow->ObjectPtr()->AddComponent<engine::TweenColor>();
    // Runs back and forth without end once enabled, so the glow pulses until something stops it.
    row->twEffect.Get()->TweenStyle = engine::UITweener::Style::PingPong;
    row->lblName = Label(body, "lblName", { 158, 30, 0 });
    row->spEnergy = Sprite(body, "spEnergy", { 120, -20, 0 }, 30, 30);
    row->lblEnergyValue = Label(body, "lblEnergyValue", { 170, -20, 0 });
    row->itemLock = Sprite(body, "itemLock", { 360, 0, 0 }, 60, 60)->ObjectPtr();
    // The avatar and the _indicator below share the place at x -300.
    row->monsterAvatar = Child(body, "monsterAvatar", { -300, 0, 0 });
    row->camera = Child(body, "camera")->AddComponent<engine::Camera>();
    row->_indicator = Child(body, "_indicator", { -300, 0, 0 });
    auto effect = Child(body, "effect");
    effect->SetActive(false);
    row->effect = effect;
    Button(body, "btnRewards", { 380, -50, 0 }, row, "onRewardButtonClick");
    auto panel = Child(body, "rewards", { 0, -160, 0 });
    Button(panel, "rewardBG", {}, row, "onRewardBGClick");
    auto rewardList = ItemTemplateParts::List(panel, "rewardListView", { -400, 0, 0 }, true);
    // Tiles are 100 wide, which leaves a gap of 10 between neighbours.
    rewardList->cellWidth = 110;
    row->rewardListView = rewardList;
    // The tile's shelf lies inside the rewards panel, so every row made from this sample brings
    // its own tile sample along.
    auto tileShelf = ItemTemplateParts::Shelf(panel);
    auto tileObject = Child(tileShelf, std::string(IAPRewardItem::TYPE_NAME));
    auto tile = std::make_shared<IAPRewardItem>();
    tile->bg = Sprite(tileObject, "bg", {}, 100, 100);
    tile->quality = Picture(tileObject, "quality", {}, 90);
    tile->texture = Picture(tileObject, "texture", {}, 80);
    tile->sprite = Sprite(tileObject, "sprite", {}, 80, 80);
    tile->name = Label(tileObject, "name", { 0, -50, 0 });
    tile->count = Label(tileObject, "count", { 0, -75, 0 });
    tile->gemLevel = Label(tileObject, "gem_level", { 30, 30, 0 });
    auto mark = Picture(tileObject, "optionEffect", {}, 100);
    mark->ObjectPtr()->SetActive(false);
    tile->optionEffect = mark;
    tileObject->Attach(tile);
    row->listItem = tile;
    // Closed at first; row->rewards is the handle by which the row opens it.
    panel->SetActive(false);
    row->rewards = panel;
    // Takes the taps that miss the two buttons, through the row's collider set up above.
    ItemTemplateParts::ClickOn(rowObject, row, "onItemClick");
    rowObject->Attach(row);
    view->listItem = std::static_pointer_cast<ViewListItem>(row);
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Pairs each content id with its builder. Register and AddTo both read this table, so a page added
// here reaches both.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::SMALL_GAME, &BuildSmallGame },
    { ContentID::SMALL_GAME_BOARD_CONTENT, &BuildBoard },
};

}

void SmallGameTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

void SmallGameTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
