/*
 * Builds the object trees of the profile page, the rename window and the rating dialog in code,
 * and lists them by content id for registration or for a prefab library. The three dialog builders
 * follow one path: create the view, hang child objects under the root, store them in the view's
 * fields, then attach the view. Buttons are bound to methods by name, so those strings have to
 * match the target's method table. The profile page is the largest; helpers build its avatar
 * panel, avatar picker, description and equipment slots.
 */
#include "game/player/PlayerInfoTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonOffset.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/equip/SpecialEquipTimer.h"
#include "game/player/ChangePlayerAvatarListView.h"
#include "game/player/ChangePlayerNameWindow.h"
#include "game/player/PlayerAvatarView.h"
#include "game/player/PlayerDescView.h"
#include "game/player/PlayerInfoView.h"
#include "game/player/ShowRateView.h"
#include "game/quest/TutorialHighlightTargetMarker.h"
#include "game/social/EmptyContent.h"
#include "game/social/ReportLayout.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleTemplates.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include <array>
#include <string_view>

using engine::SceneObject;
using Obj = std::shared_ptr<SceneObject>;

namespace {
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;

// The player page's height, within the screen's: the own player's skills button ends it.
constexpr int32_t PAGE_HEIGHT = 700;

// A button calling method on target.
Obj Button(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target, const std::string& method)
{
    auto o = Child(parent, name, at);
    o->AddComponent<engine::UISprite>()->SetDimensions(80, 60);
    // The collider has the sprite's size, so the area that takes clicks is the area that is drawn;
    // change both together.
    o->AddComponent<engine::BoxCollider>()->SetSize({ 80, 60, 0 });
    auto button = o->AddComponent<engine::UIButton>();
    // The compiler can't check this string against the target, so renaming a method means changing
    // it here and in the target's table.
    engine::EventDelegate::Add(button->OnClick, { target, method });
    return o;
}

std::shared_ptr<engine::UIProgressBar> Bar(const Obj& parent, const std::string& name, engine::Vector3 at)
{
    return Child(parent, name, at)->AddComponent<engine::UIProgressBar>();
}

// The buttons made here call the page, not the panel's own view, so the page has to exist first.
// In return the page receives the view, and the alliance button as well, because it shows and
// hides that one itself.
void BuildAvatarView(const Obj& root, const std::shared_ptr<PlayerInfoView>& page)
{
    auto o = Child(root, "avatarView");
    auto view = std::make_shared<PlayerAvatarView>();
    auto place = Child(o, "avatarPlace");
    view->Avatar_avatar = Picture(place, "Avatar_avatar", {}, 300);
    // The same object under its base widget type, not a second widget.
    view->avatarWidget = std::static_pointer_cast<engine::UIWidget>(view->Avatar_avatar.Get());
    view->indictor = Child(o, "indictor", { 309, -400, 0 });
    view->expBar = Bar(o, "expBar", { 100, -540, 0 });
    view->expLabel = Label(o, "expLabel", { 100, -540, 0 });
    view->staminaBar = Bar(o, "staminaBar", { 100, -580, 0 });
    view->staminaLabel = Label(o, "staminaLabel", { 100, -580, 0 });
    view->actionBar = Bar(o, "actionBar", { 100, -620, 0 });
    view->actionLabel = Label(o, "actionLabel", { 100, -620, 0 });
    view->levelLabel = Label(o, "levelLabel", { 60, -100, 0 });
    // Makes a button with a label under it. The button is returned and the label is written
    // through the caption reference, so one call fills two fields of the view.
    const auto captioned = [&](const std::string& name, engine::Vector3 at, const std::string& method, engine::Weak<engine::UILabel>& caption) {
        auto button = Button(o, name, at, page, method);
        caption = Label(button, "label");
        return button;
    };
    view->btnMessage = captioned("btnMessage", { 100, -660, 0 }, "clickMessage", view->lblMessage);
    view->btnAlliance = captioned("btnAlliance", { 220, -660, 0 }, "clickAlliance", view->lblAlliance);
    // Stands at the very place of btnMessage, so the two overlap if both are visible.
    view->btnSkills = captioned("btnSkills", { 100, -660, 0 }, "onClickSkills", view->lblSkills);
    TutorialHighlightTargetMarker::Place(*view->btnSkills.Get(), "SkillButton");
    view->btnSendGift = captioned("btnSendGift", { 340, -660, 0 }, "clickSendGift", view->lblSendGift);
    view->btnChangeAvatar = Button(o, "btnChangeAvatar", { 400, -150, 0 }, page, "clickChangeAvatar");
    view->btnAddStamina = Button(o, "btnAddStamina", { 420, -580, 0 }, page, "clickAddStamina");
    view->btnAddAction = Button(o, "btnAddAction", { 420, -620, 0 }, page, "clickAddAction");
    // A child of the skills button, so it moves and disappears together with it.
    view->Avatar_more_points = Child(view->btnSkills.Get(), "Avatar_more_points", { 30, 20, 0 });
    o->Attach(view);
    page->avatarView = view;
    page->btnAlliance = view->btnAlliance;
}

// Unlike the avatar panel, the buttons here call the picker itself; the page only keeps handles to
// it.
void BuildPicker(const Obj& root, const std::shared_ptr<PlayerInfoView>& page)
{
    auto o = Child(root, "changeAvatarView");
    auto picker = std::make_shared<ChangePlayerAvatarListView>();
    auto preview = Child(o, "preview");
    picker->avatarTexture = Picture(preview, "avatarTexture", {}, 300);
    picker->avatarWidget = std::static_pointer_cast<engine::UIWidget>(picker->avatarTexture.Get());
    picker->indictor = Child(o, "indictor", { 274, -500, 0 });
    auto icos = Child(o, "icos", { 600, -200, 0 });
    for (int32_t n = 1; n <= ChangePlayerAvatarListView::HERO_AVATAR_MAX; ++n) {
        // Icons are named by their number, starting at 1, and stand four to a row, 110 apart. For
        // n = 6 the column is 5 % 4 = 1 and the row is 5 / 4 = 1, so the icon lands at 110, -110.
        auto icon = Picture(icos, std::to_string(n), { static_cast<float>((n - 1) % 4) * 110, static_cast<float>((n - 1) / 4) * -110, 0 }, 100);
        auto* iconObject = icon->Object();
        iconObject->AddComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
        auto button = iconObject->AddComponent<engine::UIButton>();
        engine::EventDelegate::Add(button->OnClick, { picker, "clickIcon" });
        // As wide as the grid's step, so the frames of neighbouring icons meet without
        // overlapping. Child wants a shared pointer while Object() gives a raw one, hence
        // shared_from_this.
        Child(iconObject->shared_from_this(), "select")->AddComponent<engine::UISprite>()->SetDimensions(110, 110);
    }
    picker->icos = icos;
    picker->okButton = Button(o, "okButton", { 750, -500, 0 }, picker, "clickOK");
    Button(o, "closeButton", { 880, -20, 0 }, picker, "clickClose");
    o->Attach(picker);
    // The page keeps both the object and the component: BackPanelOpen asks the object whether it
    // is active, while showing and hiding go through the component.
    page->changeAvatarView = o;
    page->changeAvatarList = picker;
}

// Gets no page to fill, so BuildInfoView finds the result afterwards by the object name
// "descView"; the two strings must stay equal.
void BuildDescView(const Obj& root)
{
    auto o = Child(root, "descView", { 520, -100, 0 });
    auto view = std::make_shared<PlayerDescView>();
    auto content = Child(o, "content");
    auto box = content->AddComponent<engine::BoxCollider>();
    box->SetSize({ 440, 900, 0 });
    view->content = content;
    view->contentBox = box;
    auto power = Child(content, "Desc_power_panel");
    // Power rows are 40 apart, so there is room for eight above this panel: a ninth would stand at
    // -360, already past this panel's top at -340.
    auto combat = Child(content, "Desc_combat_panel", { 0, -340, 0 });
    view->Desc_power_panel = power;
    view->Desc_combat_panel = combat;
    // Caption 0 is the panel's title, so captions run one ahead of values: row i pairs
    // powerCaptions[i + 1] with powerValues[i], and the caption array needs one element more than
    // the value array.
    view->powerCaptions[0] = Label(power, "title");
    for (size_t i = 0; i < view->powerValues.size(); ++i) {
        // The first row leaves space for the title: i = 0 gives -40, i = 2 gives -120.
        const float y = -40.f * static_cast<float>(i + 1);
        view->powerCaptions[i + 1] = Label(power, "caption" + std::to_string(i + 1), { 0, y, 0 });
        view->powerValues[i] = Label(power, "value" + std::to_string(i + 1), { 300, y, 0 });
    }
    // Same layout as the power panel, title at index 0 included, with positions relative to the
    // combat panel.
    view->combatCaptions[0] = Label(combat, "title");
    for (size_t i = 0; i < view->combatValues.size(); ++i) {
        const float y = -40.f * static_cast<float>(i + 1);
        view->combatCaptions[i + 1] = Label(combat, "caption" + std::to_string(i + 1), { 0, y, 0 });
        view->combatValues[i] = Label(combat, "value" + std::to_string(i + 1), { 300, y, 0 });
    }
    auto shadows = Child(o, "shadow");
    auto shadow = shadows->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Child(shadows, "topshadow")->AddComponent<engine::UISprite>();
    shadow->bottomshadow = Child(shadows, "bottomshadow")->AddComponent<engine::UISprite>();
    view->shadow = shadow;
    o->Attach(view);
}

void BuildSlots(const Obj& root, const std::shared_ptr<PlayerInfoView>& page)
{
    auto slots = Child(root, "equips");
    for (int32_t slot = 1; slot <= PlayerInfoView::SLOTS; ++slot) {
        const size_t i = static_cast<size_t>(slot - 1);
        // Odd slots form the left column and even slots the right one; ShowSlotTip relies on this
        // to pick a side. The integer division i / 2 puts two slots on one row: slots 5 and 6 have
        // i = 4 and 5, both give 2, so both stand at -150 - 260 = -410.
        const float x = slot % 2 == 1 ? 40 : 980;
        const float y = -150.f - 130.f * static_cast<float>(i / 2);
        // The number ending the name is how a click finds its slot: SlotNumber reads it back from
        // the object's name.
        auto o = Button(slots, "equip" + std::to_string(slot), { x, y, 0 }, page, "clickEquip");
        page->equipIconBGs[i] = Picture(o, "bg", {}, 110);
        page->equipIcons[i] = Picture(o, "icon", {}, 100);
        page->equipLevelsBg[i] = Child(o, "levelBg", { 0, -40, 0 });
        page->equipLevels[i] = Label(o, "level", { 0, -40, 0 });
        page->equipeffect[i] = Child(o, "effect");
        auto timerObject = Child(o, "timer", { 0, 40, 0 });
        auto timer = timerObject->AddComponent<SpecialEquipTimer>();
        timer->lblSpecialEquipTime = Label(timerObject, "time");
        page->equipTimer[i] = timer;
        // Awake looks for "lock" beside the slot's icon, so it has to be a direct child of the
        // slot object.
        if (slot >= 7)
            Child(o, "lock");
    }
}

void BuildInfoView(const Obj& root)
{
    auto page = std::make_shared<PlayerInfoView>();
    root->AddComponent<ReportLayout>()->height = PAGE_HEIGHT;
    // Awake finds this object and its smoke by name to switch the smoke off, so the names must
    // change in both places.
    auto heroBg = Child(root, "hero_bg");
    Child(heroBg, "raise_smoke");
    auto rename = Button(root, "Title_changename_btn", {}, page, "clickChangeName");
    // PlaceRenameButton moves the button next to the title and passes the new rest position to
    // this component.
    rename->AddComponent<engine::UIButtonOffset>();
    page->Title_changename_btn = rename;
    // In the page's top right corner, beside the window's own close button.
    Button(root, "btnClose", { 1000, -20, 0 }, page, "clickClose");
    BuildAvatarView(root, page);
    BuildPicker(root, page);
    BuildDescView(root);
    // Has to follow BuildDescView, which creates this child under that name.
    page->descView = root->Find("descView")->GetComponent<PlayerDescView>();
    // Pointers to the page's fields let one loop fill four label and value pairs. Entry i here
    // belongs to names[i], so both arrays must keep the same order.
    const std::array<std::pair<engine::Weak<engine::UILabel>*, engine::Weak<engine::UILabel>*>, 4> values { {
        { &page->powerLabel, &page->powerValue }, { &page->killsLabel, &page->killsValue }, { &page->vipLabel, &page->vipValue },
        { &page->loyaltyLabel, &page->loyaltyValue } } };
    const std::array<std::string, 4> names { "power", "kills", "vip", "loyalty" };
    for (size_t i = 0; i < values.size(); ++i) {
        // Columns start at 100 and stand 220 apart, so the last, i = 3, is at 760.
        const float x = 100.f + 220.f * static_cast<float>(i);
        *values[i].first = Label(root, names[i] + "Label", { x, -40, 0 });
        *values[i].second = Label(root, names[i] + "Value", { x, -70, 0 });
    }
    page->fireLeft = Child(root, "fireLeft", { 20, -500, 0 });
    page->fireRight = Child(root, "fireRight", { 1000, -500, 0 });
    // The page moves these two away while a throne title is shown and puts them back at the same
    // constants, so a new position belongs in the constant, not here.
    page->fire0 = Child(root, "fire0", PlayerInfoView::FIRE0_AT);
    page->fire1 = Child(root, "fire1", PlayerInfoView::FIRE1_AT);
    page->topLine = Child(root, "topLine");
    page->bottomLine = Child(root, "bottomLine");
    auto group = Child(root, "titleGroup", { 300, -120, 0 });
    auto icon = Button(group, "throneTitle", {}, page, "clickTitle");
    auto ico = icon->AddComponent<ThroneTitleIco>();
    // Uses the sprite that Button has already added to this object instead of making another.
    ico->icon = icon->GetComponent<engine::UISprite>();
    page->throneTitle = ico;
    page->titleGroup = group;
    page->buffs = ThroneTitleTemplates::HolderPanel(group);
    BuildSlots(root, page);
    // PlayerInfoView::Awake reads the labels, the title group and the slot icons, so the page is
    // attached after the helpers have filled those fields.
    root->Attach(page);
    // A separate component on the root answers for the back panel by passing the question on to
    // the page.
    root->AddComponent<PlayerInfoBackPanel>()->view = page;
    // Comes last, as in the other two dialogs, when the view is already on the root.
    root->AddComponent<__RegisterMediator>();
}

void BuildChangeName(const Obj& root)
{
    auto window = std::make_shared<ChangePlayerNameWindow>();
    auto layout = root->AddComponent<ReportLayout>();
    layout->height = 300;
    // The window puts the page's origin at its top-left corner; the field and the buttons
    // stand around its middle.
    const float middle = layout->width * 0.5f;
    // With a layout 1000 wide, middle is 500 and the two buttons stand at 300 and 700.
    auto field = Child(root, "input", { middle, -100, 0 });
    field->AddComponent<engine::BoxCollider>()->SetSize({ 400, 60, 0 });
    window->input = field->AddComponent<engine::UIInput>();
    window->inputText = Label(field, "inputText");
    // Shares its place with btnGetUse, so moving one means moving the other.
    window->goldNumber = Label(root, "gold", { middle + 200, -200, 0 });
    Button(root, "btnUse", { middle - 200, -200, 0 }, window, "onClickUse");
    Button(root, "btnGetUse", { middle + 200, -200, 0 }, window, "onClickGetUse");
    root->Attach(window);
    root->AddComponent<__RegisterMediator>();
}

void BuildRate(const Obj& root)
{
    auto view = std::make_shared<ShowRateView>();
    root->AddComponent<ReportLayout>()->height = 400;
    view->spTitleBg = TemplateParts::Sprite(root, "spTitleBg", { 0, -30, 0 }, 300, 60);
    auto title = Label(root, "lblTitle", { 0, -30, 0 });
    // The background follows the title's printed width.
    title->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    view->lblTitle = title;
    view->lblDesc = Label(root, "lblDesc", { 0, -110, 0 });
    auto fiveStars = Button(root, "btnFiveStar", { 0, -200, 0 }, view, "OnClickFiveStars");
    // Hangs under the button rather than the root, so the text follows the button when it is
    // moved.
    view->lblFiveStars = Label(fiveStars, "lblFiveStars");
    Button(root, "btnClose", { 300, 0, 0 }, view, "OnClickClose");
    root->Attach(view);
    root->AddComponent<__RegisterMediator>();
}

// Register and AddTo both pass on this one table, so a page added here reaches both.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::PLAYER_INFO_VIEW, &BuildInfoView },
    { ContentID::PLAYER_CHANGENAME_CONTENT, &BuildChangeName },
    { ContentID::SHOW_RATE_CONTENT, &BuildRate },
    // Contents these dialogs open whose features come later: an empty page each.
    { ContentID::PLAYER_ITEM, &BuildEmptyContent },
    { ContentID::ALLIANCE_DIALOG, &BuildEmptyContent },
};

}

void PlayerInfoTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void PlayerInfoTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
