/*
 * Builds the object trees of the dragon pages in code and fills the views' fields with the parts.
 * One table, PAGES, ties content ids to builder functions; Register and AddTo both hand it on, to
 * the frame templates and to a prefab library. SkillPage and TalentCell stand apart from the
 * table: they build into an object the caller supplies and return the component. Builders create
 * the view first, so that buttons and tweens can name it as their target, and rows for lists are
 * built once on a shelf as templates.
 */
#include "game/dragon/DragonTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIEventTrigger.h"
#include "game/dragon/DragonAbility.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonCondition.h"
#include "game/dragon/DragonDialogTemplates.h"
#include "game/dragon/DragonMarchSelect.h"
#include "game/dragon/DragonPropTemplates.h"
#include "game/dragon/DragonReportItem.h"
#include "game/dragon/DragonSkillPage.h"
#include "game/dragon/DragonTalentItems.h"
#include "engine/ui/UIProgressBar.h"
#include "game/dragon/DragonUpgradeSkill.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "game/dragon/DragonUpgradeSuccess.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "game/equip/EquipTemplateParts.h"
#include "game/items/ItemTemplateParts.h"
#include "game/social/ReportLayout.h"
#include "game/march/MapListTemplate.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <string_view>

namespace {

using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Obj;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr size_t TALENT_ITEMS = 5;
// The windows the dragon's dialogs are shown in.
constexpr float WINDOW_WIDTH = 1000;
constexpr int32_t WINDOW_HEIGHT = 556;
constexpr float SKILL_ROW_WIDTH = 600;
constexpr float SKILL_ROW_HEIGHT = 120;
// One size serves the pictures, the press area in PressShows and the progress bar in TalentCell,
// so changing it here keeps them matched.
constexpr float ICON = 96;
constexpr float ABILITY_ROW_WIDTH = 140;
constexpr float ABILITY_ROW_HEIGHT = 160;
constexpr float MARCH_ROW_WIDTH = 700;
constexpr float MARCH_ROW_HEIGHT = 110;

// The press of the object shows the target's tooltip.
void PressShows(const Obj& object, const std::shared_ptr<engine::Component>& target)
{
    // The press area is ICON square whatever the object's own size, so this suits objects with a
    // picture of that size. The method is given by name, so the target's type has to offer one
    // called exactly "ShowTooltip".
    object->AddComponent<engine::BoxCollider>()->SetSize({ ICON, ICON, 0 });
    auto trigger = object->AddComponent<engine::UIEventTrigger>();
    engine::EventDelegate::Add(trigger->OnPress, { target, "ShowTooltip" });
}

// An icon, the requirement under it and a lock over it.
template <typename Item>
std::shared_ptr<Item> AbilityItem(const Obj& o)
{
    // Item can be any component type with icon, name and locker fields and a ShowTooltip method;
    // the skill row and the talent slot both use it.
    auto item = std::make_shared<Item>();
    auto picture = Picture(o, "icon", {}, static_cast<int>(ICON));
    item->icon = picture;
    item->name = Label(o, "name", { 0, -64, 0 });
    auto lock = Sprite(o, "lock", {}, 40, 48);
    lock->SetSpriteName("lock");
    // The lock starts hidden, and the item reaches it through locker to show it.
    lock->ObjectPtr()->SetActive(false);
    item->locker = lock->ObjectPtr();
    o->Attach(item);
    PressShows(picture->ObjectPtr(), item);
    return item;
}

// A skill of a horizontal list, 140 x 160, laid out from its top-left corner.
std::shared_ptr<DragonAbilitySkillItem> AbilityRow(const Obj& shelf)
{
    // The parts are first placed round the object's middle and RowFromTopLeft comes after them, as
    // in the other row builders; keep that order when adding parts.
    auto rowObject = Child(shelf, std::string(DragonAbilitySkillItem::TYPE_NAME));
    auto row = AbilityItem<DragonAbilitySkillItem>(rowObject);
    EquipTemplateParts::RowFromTopLeft(rowObject, ABILITY_ROW_WIDTH, ABILITY_ROW_HEIGHT);
    return row;
}

void BuildAbility(const Obj& root)
{
    auto view = std::make_shared<DragonAbility>();
    view->skillTitle = Label(root, "skillTitle", { 0, 230, 0 });
    // The list begins at x -400 and is 800 wide, which centres it on the page. Five whole skills
    // of 140 fit, and part of a sixth.
    view->listView = MapListTemplate::Build(root, "listView", { -400, 160, 0 }, ZRListView::Movement::Horizontal, ABILITY_ROW_WIDTH, ABILITY_ROW_HEIGHT,
        800, ABILITY_ROW_HEIGHT);
    auto shelf = ItemTemplateParts::Shelf(root);
    // The row is not put into the list itself: it stands on the shelf, and the view gets it as the
    // pattern for its rows.
    view->listItem = std::static_pointer_cast<ViewListItem>(AbilityRow(shelf));
    view->talentTitle = Label(root, "talentTitle", { 0, -20, 0 });
    auto talents = Child(root, "talents", { -400, -100, 0 });
    // The slots are named "1" to "5" and stand 160 apart, at x 0 to 640 within their parent, which
    // itself begins at -400. The index in talentItems is one less than the name.
    for (size_t i = 0; i < TALENT_ITEMS; ++i)
        view->talentItems.push_back(AbilityItem<DragonAbilityTalentItem>(Child(talents, std::to_string(i + 1), { 160.f * static_cast<float>(i), 0, 0 })));
    root->Attach(view);
    // Added once the view is attached to the same object, as in the other builders here that use
    // it.
    root->AddComponent<__RegisterMediator>();
}

// One condition row: icon, name, count and the two marks.
Obj ConditionRow(const Obj& root, const std::string& name, float y, engine::Weak<engine::UITexture>& icon, engine::Weak<engine::UILabel>& label,
    engine::Weak<engine::UILabel>& number, engine::Weak<engine::SceneObject>& ok, engine::Weak<engine::SceneObject>& bad)
{
    // The references are filled in place, so the caller passes the view's own fields. They are
    // weak: the row's parts live as long as the object tree holds them.
    auto row = Child(root, name, { 0, y, 0 });
    icon = Picture(row, "icon", { -300, 0, 0 }, 80);
    label = Label(row, "name", { -200, 0, 0 });
    number = Label(row, "num", { 150, 0, 0 });
    // Both marks sit on the same spot and neither is hidden here, so it is left to the view to
    // show the one that applies.
    auto okMark = Sprite(row, "ok", { 300, 0, 0 });
    okMark->SetSpriteName("common_ok");
    ok = okMark->ObjectPtr();
    auto badMark = Sprite(row, "bad", { 300, 0, 0 });
    badMark->SetSpriteName("common_bad");
    bad = badMark->ObjectPtr();
    return row;
}

void BuildCondition(const Obj& root)
{
    auto view = std::make_shared<DragonCondition>();
    view->lblDesc = Label(root, "lblDesc", { 0, 150, 0 });
    // The two rows are 100 apart with icons 80 high, which leaves a gap of 20 between them.
    view->dragonCondition = ConditionRow(root, "dragonCondition", 60, view->dragonLevelIcon, view->dragonLevelName, view->dragonLevelNum,
        view->dragonLevelOk, view->dragonLevelBad);
    view->itemCondition
        = ConditionRow(root, "itemCondition", -40, view->itemIcon, view->itemName, view->itemNum, view->itemOk, view->itemBad);
    // The button names its target by pointer and method name, so the view can be given before it
    // is attached. The method's text has to match the name the view offers.
    auto hatch = TemplateParts::Button(root, "btnHatch", { 0, -150, 0 }, view, "OnClickHatch");
    view->btnHatch = hatch;
    view->lblHatch = Label(hatch->ObjectPtr(), "lblHatch");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

void BuildMarchSelect(const Obj& root)
{
    auto view = std::make_shared<DragonMarchSelect>();
    // Starts half a row's width left of the middle and is three rows high, 3 * 110 = 330, so three
    // marches show at once.
    view->listView = MapListTemplate::Build(root, "listView", { -MARCH_ROW_WIDTH / 2, 180, 0 }, ZRListView::Movement::Vertical, MARCH_ROW_WIDTH,
        MARCH_ROW_HEIGHT, MARCH_ROW_WIDTH, 3 * MARCH_ROW_HEIGHT);
    // Hidden until the view finds the list empty; the label is its child and so appears and
    // vanishes with it.
    auto notice = Child(root, "emptyWarning");
    notice->SetActive(false);
    view->emptyWarning = notice;
    view->lblEmptyWarning = Label(notice, "lblEmptyWarning");

    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(DragonMarchSelectItem::TYPE_NAME));
    auto row = std::make_shared<DragonMarchSelectItem>();
    row->icon = Picture(rowObject, "icon", { -290, 0, 0 }, 90);
    // The frame covers the whole row. Its 700 x 110 is written out, so it has to be changed
    // together with MARCH_ROW_WIDTH and MARCH_ROW_HEIGHT.
    auto frame = Sprite(rowObject, "select", {}, 700, 110);
    frame->SetSpriteName("common_select_frame");
    frame->ObjectPtr()->SetActive(false);
    row->select = frame->ObjectPtr();
    row->intimacy = Sprite(rowObject, "intimacy", { -200, 30, 0 }, 32, 32);
    row->name = Label(rowObject, "name", { -150, 30, 0 });
    row->status = Label(rowObject, "status", { -150, -20, 0 });
    row->level = Label(rowObject, "level", { 250, 0, 0 });
    ItemTemplateParts::ClickOn(rowObject, row, "OnClickItem");
    rowObject->Attach(row);
    EquipTemplateParts::RowFromTopLeft(rowObject, MARCH_ROW_WIDTH, MARCH_ROW_HEIGHT);
    // The list works with the base type, so the finished row is handed over as a ViewListItem.
    view->listItem = std::static_pointer_cast<ViewListItem>(row);

    auto deploy = TemplateParts::Button(root, "btnDeploy", { 120, -220, 0 }, view, "OnClickDeploy");
    view->btnDeploy = deploy;
    view->lblDeploy = Label(deploy->ObjectPtr(), "lblDeploy");
    auto none = TemplateParts::Button(root, "btnNotDeploy", { -120, -220, 0 }, view, "OnClickNotDeploy");
    Label(none->ObjectPtr(), "lblNotDeploy");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr size_t UPGRADE_BUFF_ROWS = 6;

void BuildUpgradeSuccess(const Obj& root)
{
    auto view = std::make_shared<DragonUpgradeSuccess>();
    view->ico = Picture(root, "ico", { -200, 200, 0 }, 128);
    view->lblToLevel = Label(root, "lblToLevel", { 0, 200, 0 });
    auto grid = Child(root, "buffs", { 0, 100, 0 });
    // Names and values are added in step, so buffName[i] and buffValue[i] form one line. The lines
    // go down by 32, from 100 to -60 on the page, which keeps the last one above the list's title
    // at -110.
    for (size_t i = 0; i < UPGRADE_BUFF_ROWS; ++i) {
        const float y = -32.f * static_cast<float>(i);
        view->buffName.push_back(Label(grid, "buffName" + std::to_string(i), { -150, y, 0 }));
        view->buffValue.push_back(Label(grid, "buffValue" + std::to_string(i), { 150, y, 0 }));
    }
    view->lblGridTitle = Label(root, "lblGridTitle", { 0, -110, 0 });
    view->listView = MapListTemplate::Build(root, "listView", { -300, -180, 0 }, ZRListView::Movement::Horizontal, ABILITY_ROW_WIDTH,
        ABILITY_ROW_HEIGHT, 600, ABILITY_ROW_HEIGHT);
    auto shelf = ItemTemplateParts::Shelf(root);
    view->listItem = std::static_pointer_cast<ViewListItem>(AbilityRow(shelf));

    // The star, value, icon, title and back are built inactive, for the view to switch on when it
    // plays the effect. The arrow at the end is the exception and stays active.
    auto star = Sprite(root, "effectStar", {}, 96, 96);
    star->SetSpriteName("dragonskill_star");
    star->ObjectPtr()->SetActive(false);
    view->effectStar = star->ObjectPtr();
    auto value = Label(root, "effectValue", { 60, 200, 0 });
    // The value moves up by 40 while its alpha goes to 0. From repeats the label's own position,
    // so it does not jump at the start, and both have to be changed together.
    auto rise = value->ObjectPtr()->AddComponent<engine::TweenPosition>();
    rise->From = { 60, 200, 0 };
    rise->To = { 60, 240, 0 };
    // The end of the movement calls the view back by name, which lets it put the value away again.
    rise->AddOnFinished(view, "hideEffectValue");
    value->ObjectPtr()->AddComponent<engine::TweenAlpha>()->To = 0;
    value->ObjectPtr()->SetActive(false);
    view->effectValue = value;
    auto icon = Child(root, "effectIcon", { -200, 200, 0 });
    icon->SetActive(false);
    view->effectIcon = icon;
    auto title = Child(root, "effectTitle", { 0, 260, 0 });
    // The view is given the tween and not the object, and reaches the hidden title through it.
    view->effectTitle = title->AddComponent<engine::TweenColor>();
    title->SetActive(false);
    auto back = Child(root, "effectBack");
    back->SetActive(false);
    view->effectBack = back;
    view->effectArrow = Child(root, "effectArrow", { 100, 200, 0 })->AddComponent<engine::TweenScale>();
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

constexpr size_t SKILL_STARS = 5;
constexpr size_t SKILL_EFFECT_ROWS = 3;

// Five stars from left to right, 32 wide and 36 apart, which leaves gaps of 4. They start with the
// shadow sprite, so a star looks unlit until its sprite is changed. The result is weak references;
// the stars belong to the tree under parent.
std::vector<engine::Weak<engine::UISprite>> Stars(const Obj& parent, engine::Vector3 at)
{
    std::vector<engine::Weak<engine::UISprite>> stars;
    auto row = Child(parent, "stars", at);
    for (size_t i = 0; i < SKILL_STARS; ++i) {
        auto star = Sprite(row, "star" + std::to_string(i), { 36.f * static_cast<float>(i), 0, 0 }, 32, 32);
        star->SetSpriteName("dragonskill_star_shadow");
        stars.push_back(star);
    }
    return stars;
}

void BuildUpgradeSkill(const Obj& root)
{
    auto view = std::make_shared<DragonUpgradeSkill>();
    auto icon = Picture(root, "icoSkill", { -220, 200, 0 }, static_cast<int>(ICON));
    view->icoSkill = icon;
    // Here the page itself is the target, so the tooltip method is looked up on the view and not
    // on a row.
    PressShows(icon->ObjectPtr(), view);
    view->stars = Stars(root, { -100, 230, 0 });
    view->lblDesc = Label(root, "lblDesc", { 0, 140, 0 });
    auto rows = Child(root, "effects", { 0, 60, 0 });
    // Five lists are filled in step, so index i means the same effect in all of them: text, old
    // value, arrow, its tween and new value. The lines stand at 60, 20 and -20 on the page.
    for (size_t i = 0; i < SKILL_EFFECT_ROWS; ++i) {
        const float y = -40.f * static_cast<float>(i);
        const auto n = std::to_string(i);
        view->lblEffectDesc.push_back(Label(rows, "lblEffectDesc" + n, { -250, y, 0 }));
        view->lblEffectFromValue.push_back(Label(rows, "lblEffectFromValue" + n, { 0, y, 0 }));
        auto arrow = Sprite(rows, "spArrow" + n, { 80, y, 0 }, 32, 24);
        arrow->SetSpriteName("common_arrow");
        view->spArrow.push_back(arrow->ObjectPtr());
        // The arrow sweeps 10 to either side of its resting x of 80. Its y is repeated in From and
        // To, because the tween sets the whole position and would otherwise pull the arrow off its
        // line.
        auto sweep = arrow->ObjectPtr()->AddComponent<engine::TweenPosition>();
        sweep->From = { 70, y, 0 };
        sweep->To = { 90, y, 0 };
        view->effectArrow.push_back(sweep);
        view->lblEffectToValue.push_back(Label(rows, "lblEffectToValue" + n, { 160, y, 0 }));
    }

    auto star = Sprite(root, "effectStar", {}, 64, 64);
    star->SetSpriteName("dragonskill_star");
    star->ObjectPtr()->SetActive(false);
    view->effectStar = star->ObjectPtr();
    // Two rising values for three effect lines: their heights of 60 and 20 match the first two
    // lines.
    for (size_t i = 0; i < 2; ++i) {
        const float y = 60.f - 40.f * static_cast<float>(i);
        auto value = Label(root, "effectValue" + std::to_string(i), { 240, y, 0 });
        auto rise = value->ObjectPtr()->AddComponent<engine::TweenPosition>();
        rise->From = { 240, y, 0 };
        rise->To = { 240, y + 30, 0 };
        // Both values move alike, so one of them is enough to report the end; with both wired, the
        // view would be called twice for one run.
        if (i == 0)
            rise->AddOnFinished(view, "hideEffectValue");
        value->ObjectPtr()->AddComponent<engine::TweenAlpha>()->To = 0;
        value->ObjectPtr()->SetActive(false);
        view->effectValue.push_back(value);
    }
    auto glow = Child(root, "effectIcon", { -220, 200, 0 });
    glow->SetActive(false);
    view->effectIcon = glow;
    auto title = Child(root, "effectTitle", { 0, 260, 0 });
    view->effectTitle = title->AddComponent<engine::TweenColor>();
    title->SetActive(false);
    auto back = Child(root, "effectBack");
    back->SetActive(false);
    view->effectBack = back;
    // The view is handed over here and not through a direct Attach call. The parts above are
    // placed round the page's middle, while those below CentreOnWindow use another origin, so
    // moving a part across this point means working out its position again.
    ReportLayout::Page(root, view, WINDOW_HEIGHT);
    TemplateParts::CentreOnWindow(root);
    // The view moves the requirement and the button by the number of effects, counted from
    // the window's top: they are placed from there, in the middle of its width.
    constexpr float middle = WINDOW_WIDTH / 2;
    // With middle at 500 the requirement stands at x 300, its icon at 440, the count at 540 and
    // the button at 500. The heights come from constants of the view, so that the start position
    // agrees with the one it moves from.
    view->lblRequirement = Label(root, "lblRequirement", { middle - 200, DragonUpgradeSkill::MORE_EFFECTS_Y, 0 });
    view->icoReq = Picture(root, "icoReq", { middle - 60, DragonUpgradeSkill::MORE_EFFECTS_Y, 0 }, 40);
    view->lblCount = Label(root, "lblCount", { middle + 40, DragonUpgradeSkill::MORE_EFFECTS_Y, 0 });
    auto upgrade = TemplateParts::Button(root, "btnUpgrade", { middle, DragonUpgradeSkill::MORE_EFFECTS_BUTTON_Y, 0 }, view, "OnClickUpgrade");
    view->btnUpgrade = upgrade;
    view->lblUpgrade = Label(upgrade->ObjectPtr(), "lblUpgrade");
}

void BuildReportItem(const Obj& root)
{
    // A plain cell with no mediator and no press: just the picture and the level under it.
    auto item = std::make_shared<DragonReportItem>();
    item->icon = Picture(root, "icon", {}, 60);
    item->level = Label(root, "level", { 0, -40, 0 });
    root->Attach(item);
}

// A new page needs one row here, and both Register and AddTo pick it up. The first five builders
// are in this namespace; the other seven come from the dialog and property templates.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::DRAGON_ABILITY, &BuildAbility },
    { ContentID::DRAGON_CONDITION, &BuildCondition },
    { ContentID::DRAGON_MARCH_SELECT, &BuildMarchSelect },
    { ContentID::DRAGON_UPGRADE_SUCCESS, &BuildUpgradeSuccess },
    { ContentID::DRAGON_UPGRADE_SKILL, &BuildUpgradeSkill },
    { ContentID::DRAGON_CONTENT, &DragonDialogTemplates::BuildDragonDialog },
    { ContentID::DRAGON_TRAVAL_CONFIRM, &DragonDialogTemplates::BuildTravalConfirm },
    { ContentID::DRAGON_SEVENDAYS_LOGIN_CONTENT, &DragonDialogTemplates::BuildSevenDaysLogin },
    { ContentID::DRAGON_PROP_CONTENT, &DragonPropTemplates::BuildPropContent },
    { ContentID::DRAGON_STAGE_SUCCESS, &DragonPropTemplates::BuildStageSuccess },
    { ContentID::DRAGON_STEP_SUCCESS, &DragonPropTemplates::BuildStepSuccess },
    { ContentID::DRAGON_STEP_HELP, &DragonPropTemplates::BuildStepHelp },
};

}

void DragonTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    // The report item has no content id and is not a page, so it is registered under its own path,
    // next to the table and not in it.
    engine::Resources::RegisterTemplate(std::string(DragonReportItem::PATH), BuildReportItem);
}

void DragonTemplates::AddTo(PrefabLib& lib)
{
    // Just the pages go into the library; the report item is not added here.
    FrameTemplates::AddPages(lib, PAGES);
}

std::shared_ptr<DragonSkillPage> DragonTemplates::SkillPage(const std::shared_ptr<engine::SceneObject>& root)
{
    // The caller owns the root and decides where the page goes, so no mediator is added. The list
    // is 320 high with rows of 120: two whole rows and 80 of a third show, the rest is reached by
    // scrolling.
    auto page = std::make_shared<DragonSkillPage>();
    // Under the properties' tabs, down to the window's foot.
    page->listView = MapListTemplate::Build(root, "listView", { -SKILL_ROW_WIDTH / 2, 140, 0 }, ZRListView::Movement::Vertical, SKILL_ROW_WIDTH,
        SKILL_ROW_HEIGHT, SKILL_ROW_WIDTH, 320);
    auto shelf = ItemTemplateParts::Shelf(root);
    auto rowObject = Child(shelf, std::string(DragonSkillItem::TYPE_NAME));
    auto row = std::make_shared<DragonSkillItem>();
    auto icon = Picture(rowObject, "skillIco", { -230, 0, 0 }, static_cast<int>(ICON));
    // No click handler is given to this button; the tooltip comes from the press trigger that
    // PressShows adds further down.
    icon->ObjectPtr()->AddComponent<engine::UIButton>();
    row->skillIco = icon;
    row->lblSkillName = Label(rowObject, "lblSkillName", { -150, 30, 0 });
    // The locked and unlocked groups share the space under the name, so the row should show one at
    // a time. The icon and the name are outside both and stay visible in either state.
    auto locked = Child(rowObject, "lockGroup");
    row->lockGroup = locked;
    Sprite(locked, "lock", { -230, 0, 0 }, 40, 48)->SetSpriteName("lock");
    row->lblUnLockDesc = Label(locked, "lblUnLockDesc", { -150, -20, 0 });
    auto unlocked = Child(rowObject, "unlockGroup");
    row->unlockGroup = unlocked;
    // The stars and the upgrade button are children of the unlocked group, so switching that group
    // off hides them without touching them one by one.
    row->stars = Stars(unlocked, { -150, -20, 0 });
    auto upgrade = TemplateParts::Button(unlocked, "btnUpgrade", { 220, 0, 0 }, row, "OnClickUpgrade");
    row->btnUpgrade = upgrade;
    row->lblUpgrade = Label(upgrade->ObjectPtr(), "lblUpgrade");
    rowObject->Attach(row);
    PressShows(icon->ObjectPtr(), row);
    EquipTemplateParts::RowFromTopLeft(rowObject, SKILL_ROW_WIDTH, SKILL_ROW_HEIGHT);
    // The page keeps the row in its own type; as with the other lists, it is a pattern on the
    // shelf and not a visible row.
    page->itemTemplate = row;
    root->Attach(page);
    return page;
}

std::shared_ptr<DragonTalentViewItem> DragonTemplates::TalentCell(const std::shared_ptr<engine::SceneObject>& object, bool withButtons)
{
    auto cell = std::make_shared<DragonTalentViewItem>();
    auto icon = Picture(object, "ico", {}, static_cast<int>(ICON));
    cell->ico = icon;
    // 96 + 8 = 104, so the frame stands out by 4 on each side of the icon.
    auto mark = Sprite(object, "icoSelect", {}, static_cast<int>(ICON) + 8, static_cast<int>(ICON) + 8);
    mark->SetSpriteName("common_select_frame");
    // The frame's alpha runs between 1 and 0.3. It is switched off below, so nothing is marked
    // until the frame is turned on.
    auto pulse = mark->ObjectPtr()->AddComponent<engine::TweenAlpha>();
    pulse->From = 1;
    pulse->To = 0.3f;
    mark->ObjectPtr()->SetActive(false);
    cell->icoSelect = mark;
    // Unlike the selection frame and the bar, the lock is left active, so a cell shows as locked
    // until its group is switched off.
    auto locked = Child(object, "lockGroup");
    Sprite(locked, "lock", {}, 40, 48)->SetSpriteName("lock");
    cell->lockGroup = locked;
    // The text hangs on the cell and not on the lock group, so hiding the lock does not hide it.
    cell->lblLockDesc = Label(object, "lblLockDesc", { 0, -64, 0 });
    // The bar starts 48 left of the middle and is 96 wide, which puts it centred under the icon.
    // The time label is its child, so both are hidden and shown together.
    auto bar = ItemTemplateParts::Slider(object, "progress", { -48, -90, 0 }, static_cast<int>(ICON));
    bar->ObjectPtr()->SetActive(false);
    cell->progress = bar;
    cell->lblTime = Label(bar->ObjectPtr(), "lblTime");
    // Use and go-to share one place, so one of them at most should be visible. Without buttons,
    // btnUse, btnGoto and their labels stay empty references, and code that handles such a cell
    // has to allow for that.
    if (withButtons) {
        auto use = TemplateParts::Button(object, "btnUse", { 0, -130, 0 }, cell, "ClickUse");
        cell->btnUse = use;
        cell->lblUse = Label(use->ObjectPtr(), "lblUse");
        auto go = TemplateParts::Button(object, "btnGoto", { 0, -130, 0 }, cell, "ClickGoto");
        cell->btnGoto = go;
        cell->lblGoto = Label(go->ObjectPtr(), "lblGoto");
    }
    object->Attach(cell);
    PressShows(icon->ObjectPtr(), cell);
    return cell;
}
