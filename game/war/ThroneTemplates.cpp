/*
 * Builds the object trees of the throne's dialogs in code: a builder creates a view, hangs labels,
 * pictures, buttons and lists under the root it is given, and stores pointers to them in the
 * view's fields. Clicks are bound by giving a target and a method name as text. InfoPage,
 * KingsPage and HelpPage return their component to BuildInfo, which links them to the tabbed
 * window, and list rows are made once as templates on an inactive shelf. PAGES maps content ids to
 * builders, and Register and AddTo hand that table on.
 */
#include "game/war/ThroneTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/social/ReportLayout.h"
#include "game/war/FlagConstants.h"
#include "game/war/KingListContent.h"
#include "game/war/KingListItem.h"
#include "game/war/ThroneHelpContent.h"
#include "game/war/ThroneInfo.h"
#include "game/war/ThroneInfoContent.h"
#include "game/war/ThroneSelectFlag.h"
#include "game/war/ThroneTitleTemplates.h"
#include "game/war/ThroneTowerContent.h"
#include "game/war/ThroneTowerItem.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

constexpr int PAGE_HEIGHT = 556;
constexpr int ROW_WIDTH = 860;
// Flag buttons a line in the chooser.
constexpr int FLAGS_A_LINE = 10;



// A vertical list from top down, its view height tall.
std::shared_ptr<ZRListView> List(const Obj& parent, float rowHeight, float top, float height)
{
    // The list starts at x = -860 / 2 = -430, half a row left of the parent's centre; the parts of
    // a row are placed from x = 0 to the right.
    return TemplateParts::ScrollList(parent, { -ROW_WIDTH / 2.0f, top, 0 }, ROW_WIDTH, rowHeight, height);
}

std::shared_ptr<ThroneInfoContent> InfoPage(const Obj& parent)
{
    auto o = Child(parent, "throneInfo");
    auto page = std::make_shared<ThroneInfoContent>();
    auto top = Child(o, "top", { 0, 150, 0 });
    page->top = top;
    page->lblTitle = Label(top, "lblTitle", { 0, 40, 0 });
    page->lblTime = Label(top, "lblTime", { 0, 0, 0 });
    page->lblnoking = Label(o, "lblnoking", { 0, -60, 0 });
    auto bottom = Child(o, "bottom", { 0, -80, 0 });
    page->bottom = bottom;
    page->icoPlayer = Picture(bottom, "icoPlayer", { -300, 0, 0 }, 100);
    // The button lies at the same spot as the portrait and its collider gets the same 100 by 100,
    // so a tap on the picture reaches OnClickPlayer.
    auto player = Button(bottom, "btnPlayer", { -300, 0, 0 }, page, "OnClickPlayer");
    player->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 100, 100, 0 });
    page->lblPlayerName = Label(bottom, "lblPlayerName", { -200, 30, 0 });
    page->badge = AllianceBadge::Build(bottom);
    page->badge.Get()->Object()->SetLocalPosition({ -170, -30, 0 });
    page->lblAllianceName = Label(bottom, "lblAllianceName", { -100, -30, 0 });
    o->Attach(page);
    return page;
}

std::shared_ptr<KingListItem> KingRow(const Obj& shelf)
{
    auto o = Child(shelf, "kingItem");
    // The row's area takes its height from the constant that KingsPage also gives the list, so
    // rows and list spacing change together.
    TemplateParts::Area(o, ROW_WIDTH, static_cast<int>(KingListContent::ROW_HEIGHT));
    auto row = std::make_shared<KingListItem>();
    row->avatar = Picture(o, "avatar", { 70, -60, 0 }, 100);
    row->lblServerName = Label(o, "lblServerName", { 150, -30, 0 });
    row->lblPlayerName = Label(o, "lblPlayerName", { 150, -65, 0 });
    row->lblDate = Label(o, "lblDate", { 150, -95, 0 });
    o->Attach(row);
    return row;
}

std::shared_ptr<KingListContent> KingsPage(const Obj& parent)
{
    auto o = Child(parent, "kingList");
    auto page = std::make_shared<KingListContent>();
    page->listView = List(o, KingListContent::ROW_HEIGHT, 200, 460);
    auto shelf = Child(o, "shelf");
    // The shelf is switched off so that the template row under it is not shown as a row of its
    // own.
    shelf->SetActive(false);
    page->itemTemplate = KingRow(shelf);
    auto empty = Child(o, "empty");
    Label(empty, "lblEmpty");
    empty->SetActive(false);
    page->empty = empty;
    o->Attach(page);
    return page;
}

std::shared_ptr<ThroneHelpContent> HelpPage(const Obj& parent)
{
    auto o = Child(parent, "throneHelp");
    auto page = std::make_shared<ThroneHelpContent>();
    page->lblContent = Label(o, "lblContent", { -400, 200, 0 });
    o->Attach(page);
    return page;
}

void BuildInfo(const Obj& root)
{
    auto view = std::make_shared<ThroneInfo>();
    // The order here fixes the index used in view->tabs and view->tabLabels: 0 throne, 1 kings, 2
    // help. The second text must match a method name the view publishes.
    constexpr std::pair<const char*, const char*> TABS[] { { "tabThrone", "OnClickThrone" }, { "tabKings", "OnClickKings" }, { "tabHelp", "OnClickHelp" } };
    for (size_t i = 0; i < std::size(TABS); ++i) {
        // The tabs are centred on x = -280, 0 and 280; at 260 wide they leave a gap of 20 between
        // them.
        auto o = Child(root, TABS[i].first, { -280.0f + 280.0f * static_cast<float>(i), 250, 0 });
        o->AddComponent<engine::BoxCollider>()->SetSize({ 260, 60, 0 });
        auto toggle = o->AddComponent<engine::UIToggle>();
        toggle->Group = ThroneInfo::TAB_GROUP;
        toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "selected", {}, 260, 60));
        engine::EventDelegate::Add(toggle->OnChange, { view, TABS[i].second });
        view->tabs[i] = toggle;
        view->tabLabels[i] = Label(o, "lbl");
    }
    auto pages = Child(root, "pages");
    view->info = InfoPage(pages);
    view->kings = KingsPage(pages);
    view->help = HelpPage(pages);
    ReportLayout::Page(root, view, PAGE_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

void BuildSelectFlag(const Obj& root)
{
    auto view = std::make_shared<ThroneSelectFlag>();
    auto list = Child(root, "buttons", { -405, 220, 0 });
    view->buttons = list;
    for (size_t i = 0; i < FlagConstants::NAMES.size(); ++i) {
        // One name serves three ends: the object's name, which InitView searches for and
        // OnClickFlag reads back, the sprite's name, and the key Save looks up. The three must
        // stay equal.
        const std::string name(FlagConstants::NAMES[i]);
        const engine::Vector3 at { static_cast<float>(i % FLAGS_A_LINE) * 90, static_cast<float>(i / FLAGS_A_LINE) * -64, 0 };
        auto button = Button(list, name, at, view, "OnClickFlagButton");
        // The button's own sprite is the flag, so that mirroring it mirrors the flag once.
        button->ObjectPtr()->GetComponent<engine::BoxCollider>()->SetSize({ 80, 54, 0 });
        auto flag = button->ObjectPtr()->GetComponent<engine::UISprite>();
        flag->SetDimensions(80, 54);
        flag->SetSpriteName(name);
    }
    // At 88 by 62 the marker stands out 4 units on each side of an 80 by 54 flag. It starts at the
    // origin and InitView moves it onto a button.
    view->select_effect = Sprite(root, "select_effect", { 0, 0, -1 }, 88, 62);
    auto save = Button(root, "btnSave", { 0, -250, 0 }, view, "OnSave");
    view->btnSave = save;
    view->lblSave = Label(save->ObjectPtr(), "lblSave");
    ReportLayout::Page(root, view, PAGE_HEIGHT);
    TemplateParts::CentreOnWindow(root);
}

std::shared_ptr<ThroneTowerItem> TowerRow(const Obj& shelf)
{
    auto o = Child(shelf, "towerItem");
    TemplateParts::Area(o, ROW_WIDTH, static_cast<int>(ThroneTowerContent::ROW_HEIGHT));
    auto row = std::make_shared<ThroneTowerItem>();
    row->lblTitle = Label(o, "lblTitle", { 20, -20, 0 });
    row->lblDesc = Label(o, "lblDesc", { 20, -45, 0 });
    for (size_t i = 0; i < ThroneTowerItem::SLOTS; ++i) {
        const std::string n = std::to_string(i);
        // The formula sets the slots 210 apart: i = 0 gives x = 110 and i = 1 gives 320. The same
        // index is used in the row's arrays, so ico[i], lblStatus[i], linkCoord[i] and badges[i]
        // belong to one slot.
        auto slot = Child(o, "slot" + n, { 110.0f + 210.0f * static_cast<float>(i), -95, 0 });
        row->ico[i] = Picture(slot, "ico" + n, { 0, 0, 0 }, 50);
        row->lblStatus[i] = Label(slot, "lblStatus" + n, { 0, -40, 0 });
        auto linkObject = Child(slot, "linkCoord" + n, { 0, -65, 0 });
        auto link = linkObject->AddComponent<LinkButton>();
        link->lblText = Label(linkObject, "lblText");
        auto linkButton = linkObject->AddComponent<engine::UIButton>();
        linkObject->AddComponent<engine::BoxCollider>()->SetSize({ 180, 30, 0 });
        // The click goes to OnLink of the LinkButton on the same object, and link->btn points back
        // to the button. The collider's width of 180 is below the slot step of 210, so
        // neighbouring links do not overlap.
        engine::EventDelegate::Add(linkButton->OnClick, { link, "OnLink" });
        link->btn = linkButton;
        row->linkCoord[i] = link;
        auto badge = AllianceBadge::Build(slot, "badge" + n);
        badge->Object()->SetLocalPosition({ -70, -40, 0 });
        badge->Object()->SetActive(false);
        row->badges[i] = badge;
    }
    o->Attach(row);
    return row;
}

void BuildTowers(const Obj& root)
{
    auto view = std::make_shared<ThroneTowerContent>();
    // The view is three rows tall; further rows are reached by scrolling.
    view->listView = List(root, ThroneTowerContent::ROW_HEIGHT, 260, 3 * ThroneTowerContent::ROW_HEIGHT);
    auto shelf = Child(root, "shelf");
    shelf->SetActive(false);
    view->itemTemplate = TowerRow(shelf);
    // Nothing opens the list through a window yet, so it has no mediator.
    ReportLayout::Page(root, view, PAGE_HEIGHT, false);
    TemplateParts::CentreOnWindow(root);
}

// Register and AddTo both read this table, so a new page needs one entry here and cannot end up in
// one of them only.
constexpr FrameTemplates::Page PAGES[] {
    { ThroneInfo::CONTENT_ID, &BuildInfo },
    { ThroneSelectFlag::CONTENT_ID, &BuildSelectFlag },
    { ThroneTowerContent::CONTENT_ID, &BuildTowers },
};


}

void ThroneTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    // The title dialog's pages are kept apart in ThroneTitleTemplates, so both functions here must
    // pass the call on to it.
    ThroneTitleTemplates::Register();
}

void ThroneTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
    ThroneTitleTemplates::AddTo(lib);
}
