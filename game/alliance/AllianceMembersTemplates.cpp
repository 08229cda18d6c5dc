/*
 * Builds the scene tree of the member list page in code and ties its parts to the view and row
 * components. BuildMembers makes the view first, then fills its references to the office header,
 * the scroll area, the six sections and the impeachment panel, while Section hands Row on as the
 * maker of member rows. Buttons are wired by method name, so the names written here have to match
 * the method tables of AllianceMembersView and AllianceMembersItem. Nothing here fills in player
 * data: the labels and pictures are empty until the view and the rows set them.
 */
#include "game/alliance/AllianceMembersTemplates.h"
#include "content/resources/PrefabLib.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceMembersItem.h"
#include "game/alliance/AllianceMembersView.h"
#include "game/alliance/AllianceSectionTemplate.h"
#include "game/social/ReportLayout.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListViewShadow.h"
#include <string>

namespace {
using Obj = std::shared_ptr<engine::SceneObject>;
using TemplateParts::Button;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Picture;
using TemplateParts::Sprite;

using namespace AllianceSectionTemplate;

// Captioned by the row, in the game's language.
engine::Weak<engine::SceneObject> Entry(const Obj& menu, const std::string& name, const std::shared_ptr<AllianceMembersItem>& row,
    const std::string& method)
{
    // No position is given, so an entry starts at the origin of its menu. Row spreads the
    // officers' entries itself; those of the member menu leave it all on one spot.
    auto button = Button(menu, name, {}, row, method);
    Label(button->ObjectPtr(), "label");
    return button->ObjectPtr();
}

std::shared_ptr<AllianceMembersItem> Row(const Obj& shelf)
{
    auto o = RowFrame(shelf);
    auto row = std::make_shared<AllianceMembersItem>();
    row->portrait = Picture(o, "portrait", { 60, -65, 0 }, 100);
    row->lblName = Label(o, "lblName", { 130, -35, 0 });
    row->lblPower = Label(o, "lblPower", { 130, -75, 0 });
    row->lblStatus = Label(o, "lblStatus", { 470, -110, 0 });
    row->statusDot = Sprite(o, "statusDot", { 450, -110, 0 }, 12, 12);
    // The message, menu, help and reinforce buttons share this group's origin, and the appoint and
    // impeach buttons share the spot 80 to its left, x 350 in the row. Two active buttons of one
    // spot would cover each other.
    auto buttons = Child(o, "buttons", { 430, -50, 0 });
    row->btnMessage = Button(buttons, "btnMessage", {}, row, "OnClickMessage")->ObjectPtr();
    auto menuButton = Button(buttons, "btnMenu", {}, row, "OnClickMenu");
    row->btnMenu = menuButton->ObjectPtr();
    row->menuSprite = Sprite(menuButton->ObjectPtr(), "sprite", {}, 60, 60);
    auto appoint = Button(buttons, "btnAppoint", { -80, 0, 0 }, row, "OnClickAppoint");
    row->btnAppoint = appoint->ObjectPtr();
    row->appointSprite = Sprite(appoint->ObjectPtr(), "sprite", {}, 50, 50);
    auto help = Button(buttons, "btnHelp", {}, row, "OnClickHelp");
    Label(help->ObjectPtr(), "label");
    row->btnHelp = help->ObjectPtr();
    auto reinforce = Button(buttons, "btnReinforce", {}, row, "OnClickReinforce");
    Label(reinforce->ObjectPtr(), "label");
    row->btnReinforce = reinforce->ObjectPtr();
    auto impeach = Button(buttons, "btnImpeach", { -80, 0, 0 }, row, "OnClickImpeach");
    Label(impeach->ObjectPtr(), "label");
    row->btnImpeach = impeach->ObjectPtr();

    // The menu's origin lies at 430 - 153 = 277, so its pointer at 114 lands on x 391, just left
    // of the button group at 430.
    auto menu = Child(o, "menu", { 430 - AllianceMembersItem::MENU_LEFT, -50, 0 });
    // Above the list's panel, over the rows it pops up on.
    menu->AddComponent<engine::UIPanel>()->SetDepth(2);
    row->menuBg = Sprite(menu, "bg", {}, 200, 60);
    row->menuPointer = Sprite(menu, "pointer", { AllianceMembersItem::POINTER_X, 0, 0 }, 20, 30);
    row->entryMessage = Entry(menu, "entryMessage", row, "OnClickMessage");
    row->entryKick = Entry(menu, "entryKick", row, "OnClickKick");
    row->entryPromote = Entry(menu, "entryPromote", row, "OnClickPromote");
    row->entryDemote = Entry(menu, "entryDemote", row, "OnClickDemote");
    row->entryTransfer = Entry(menu, "entryTransfer", row, "OnClickTransfer");
    row->entryAccept = Entry(menu, "entryAccept", row, "OnClickAccept");
    row->entryReject = Entry(menu, "entryReject", row, "OnClickReject");
    row->entryLordsInfo = Entry(menu, "entryLordsInfo", row, "OnClickLordsInfo");
    menu->SetActive(false);
    row->menu = menu;

    auto officers = Child(o, "appointMenu", { 430 - AllianceMembersItem::MENU_LEFT, -50, 0 });
    officers->AddComponent<engine::UIPanel>()->SetDepth(2);
    Sprite(officers, "bg", {}, 200, 240);
    Sprite(officers, "pointer", { AllianceMembersItem::POINTER_X, 0, 0 }, 20, 30);
    // Stacked upward: hrofficer at the bottom, mars at the top.
    row->entryHrofficer = Entry(officers, "entryHrofficer", row, "OnClickHrofficer");
    row->entryTutor = Entry(officers, "entryTutor", row, "OnClickTutor");
    row->entryDiplomat = Entry(officers, "entryDiplomat", row, "OnClickDiplomat");
    row->entryMars = Entry(officers, "entryMars", row, "OnClickMars");
    // The entries go to y 0, 60, 120 and 180. Four steps of 60 make up the fixed 240 of the
    // background above, so another office would need a taller one.
    float y = 0;
    for (const auto& e : { row->entryHrofficer, row->entryTutor, row->entryDiplomat, row->entryMars }) {
        e.Get()->SetLocalPosition({ 0, y, 0 });
        y += AllianceMembersItem::ENTRY_SPACE;
    }
    officers->SetActive(false);
    row->appointMenu = officers;
    // Attached last, when the row's references to its labels, buttons and menus are all set.
    o->Attach(row);
    return row;
}

// The method is the name of the view's handler for this section's title.
std::shared_ptr<AllianceRank> Section(const Obj& parent, const std::string& name, const std::shared_ptr<AllianceMembersView>& view,
    const std::string& method)
{
    return Build<AllianceRank>(parent, name, view, method, { -400, 300, false }, Row);
}

void BuildMembers(const Obj& root)
{
    auto view = std::make_shared<AllianceMembersView>();
    auto header = Child(root, "title", { 0, 220, 0 });
    // The slots stand at x -390, -130, 130 and 390. Their index is also the index into the
    // alliance's title list when the view fills them.
    for (size_t i = 0; i < 4; ++i) {
        auto slot = Child(header, "slot" + std::to_string(i), { -390 + 260.0f * static_cast<float>(i), 0, 0 });
        view->titlePortraits[i] = Picture(slot, "portrait", { -70, 0, 0 }, 70);
        view->titleOffices[i] = Label(slot, "lblOffice", { 20, 15, 0 });
        view->titleHolders[i] = Label(slot, "lblHolder", { 20, -15, 0 });
    }
    view->title = header;
    // Under the officers' row, down to the page's bottom.
    constexpr float AREA_TOP = 170, MEMBERS_HEIGHT = 440;
    const auto area = Area(root, AREA_TOP, MEMBERS_HEIGHT);
    view->scrollArea = area.area;
    view->scrollView = area.scroll;
    auto content = area.content;
    view->content = content;
    // In the order of view->ranks: index 0 is rank 5 and index 4 is rank 1, as the view's click
    // handlers expect. Changing one order alone would make a title fold another rank's section.
    constexpr const char* METHODS[] { "onClickRankTitle5", "onClickRankTitle4", "onClickRankTitle3", "onClickRankTitle2", "onClickRankTitle1" };
    for (size_t i = 0; i < 5; ++i)
        view->ranks[i] = Section(content, "rank" + std::to_string(5 - i), view, METHODS[i]);
    view->rankNew = Section(content, "rankNew", view, "onClickRankNewTitle");
    // The parent sits at the area's top left corner, so the strips are moved back by half the
    // width to be centred. The lower one ends up at 170 - 440 = -270 in the page.
    auto shadow = Child(root, "shadow", { -AREA_WIDTH / 2.0f, AREA_TOP, 0 })->AddComponent<ZRListViewShadow>();
    shadow->topshadow = Sprite(shadow->ObjectPtr(), "topshadow", { AREA_WIDTH / 2.0f, 0, 0 }, AREA_WIDTH, 20);
    shadow->bottomshadow = Sprite(shadow->ObjectPtr(), "bottomshadow", { AREA_WIDTH / 2.0f, -MEMBERS_HEIGHT, 0 }, AREA_WIDTH, 20);
    view->shadow = shadow;

    auto panel = Child(root, "impeachPanel");
    // The mask takes clicks across 2000 by 2000 units and closes the panel through OnClickMask.
    auto mask = Sprite(panel, "mask", {}, 2000, 2000);
    mask->ObjectPtr()->AddComponent<engine::BoxCollider>()->SetSize({ 2000, 2000, 0 });
    mask->ObjectPtr()->AddComponent<engine::UIButton>()->OnClick.emplace_back(view, "OnClickMask");
    Sprite(panel, "bg", {}, 700, 420);
    view->lblImpeachTitle = Label(panel, "lblTitle", { 0, 170, 0 });
    view->lblImpeachContent = Label(panel, "lblContent", { 0, 40, 0 });
    view->lblImpeachCost = Label(panel, "lblCost", { 40, -80, 0 });
    Sprite(panel, "gold", { -20, -80, 0 }, 40, 40);
    auto impeach = Button(panel, "btnImpeach", { 0, -160, 0 }, view, "OnClickImpeach");
    view->btnImpeach = impeach;
    view->lblImpeach = Label(impeach->ObjectPtr(), "lblImpeach");
    panel->SetActive(false);
    view->impeachPanel = panel;
    ReportLayout::Page(root, view, 556);
    TemplateParts::CentreOnWindow(root);
}

// Both functions below read this one table, so a page entered here is registered and added to the
// library alike.
constexpr FrameTemplates::Page PAGES[] {
    { AllianceMembersView::CONTENT_ID, &BuildMembers },
};

}

void AllianceMembersTemplates::Register() { FrameTemplates::RegisterPages(PAGES); }

void AllianceMembersTemplates::AddTo(PrefabLib& lib) { FrameTemplates::AddPages(lib, PAGES); }
