/*
 * Builds the mailbox's interface in code: its pages, the mail bodies shown for each message type
 * in a table, and the rows their lists use. MailTemplates::Register passes two tables to
 * registries, and each table entry pairs an id with a builder function taking a root object. A
 * builder makes a controller, creates child widgets under the root, stores them in the
 * controller's fields, binds taps to handler names and attaches the controller. Row builders make
 * one pattern row, kept in the owner's itemTemplate field. Widgets and controllers are tied
 * together through those fields and name strings, so a change on either side has to be matched
 * here.
 */
#include "game/social/mail/MailTemplates.h"
#include "content/resources/PrefabLib.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/input/Collider.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButtonOffset.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/social/ReportLayout.h"
#include "game/social/ReportSections.h"
#include "game/social/mail/MapTowerTemplate.h"
#include "game/social/mail/MerchantStationIncomeTemplate.h"
#include "game/social/mail/MerchantStationItem.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageHeadItem.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageListItem.h"
#include "game/social/mail/MessageTemplates.h"
#include "game/social/mail/PrivateTemplates.h"
#include "game/social/mail/NoticeMailTemplates.h"
#include "game/social/mail/SearchPlayer.h"
#include "game/social/mail/SendMessage.h"
#include "game/social/reports/GatheringItem.h"
#include "game/social/reports/GatheringListItem.h"
#include "game/social/reports/GatheringTemplate.h"
#include "game/social/reports/MonsterListItem.h"
#include "game/social/reports/MonsterTemplate.h"
#include "game/social/reports/NoMonsterListItem.h"
#include "game/social/reports/ReportListTemplate.h"
#include "game/social/reports/ReportPanelTemplates.h"
#include "game/social/reports/ReportSingleDialog.h"
#include "game/social/reports/ReportTemplate.h"
#include "game/social/reports/ScoutTemplates.h"
#include "game/war/ThroneKingBuff.h"
#include "game/war/ThroneTitleTemplates.h"
#include "platform/native/IosNativeInput.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include <string>
#include <string_view>

namespace {

using namespace TemplateParts;
using T = MessageContentType;

// Shares one width between the mail row, the load-more row and the list offsets in this namespace.
// The lists are placed at minus half of it, so a different width still leaves them centred on
// their root.
constexpr float LIST_WIDTH = MailTemplates::LIST_WIDTH;
// The mailbox's four tab toggles switch each other.
constexpr int TAB_GROUP = 14104;

using ReportSections::CoordLink;
using ReportSections::HeadRow;
using ReportSections::List;
using ReportSections::ListTemplate;
using ReportSections::RewardCell;

// Dereferences the object without a check, so it must be given one that exists.
void Hidden(const Obj& o) { o->SetActive(false); }

// The row has two layers. The object itself holds the tap area and the delete button and stays
// put, while the child "body" holds the icons, texts and checkbox and is the part that slides. A
// new widget belongs under body if it has to move aside with the rest of the row.
std::shared_ptr<MessageListItem> BuildMailRow(const Obj& parent)
{
    auto o = Child(parent, std::string(MessageListItem::TYPE_NAME));
    // The row is laid out from its top-left corner, as the list places it.
    auto collider = o->AddComponent<engine::BoxCollider>();
    collider->SetSize({ LIST_WIDTH, MessageList::ROW_HEIGHT, 0 });
    // A box is centred on its object, while the row's object stands at its top-left corner. Hence
    // the shift by half the width to the right and half the height down; unshifted, just a quarter
    // of the box would cover the row.
    collider->SetCenter({ LIST_WIDTH / 2, -MessageList::ROW_HEIGHT / 2, 0 });
    auto row = std::make_shared<MessageListItem>();
    // The handler is given as a string, here and in the other bindings, so renaming the method on
    // the row means changing the text too.
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { row, "ClickMessage" });
    row->offset = o->AddComponent<engine::UIButtonOffset>();
    auto body = Child(o, "body");
    auto slide = body->AddComponent<engine::TweenPosition>();
    slide->From = {};
    // Moves the body left by exactly the menu's width, which uncovers a strip that wide at the
    // row's right edge. The delete button is centred in that strip, so both must keep using
    // MENU_WIDTH.
    slide->To = { -MessageListItem::MENU_WIDTH, 0, 0 };
    slide->Duration = 0.2f;
    // Left switched off so that building a row does not start the slide; From is the resting
    // place, with the menu covered.
    slide->SetEnabled(false);
    slide->AddOnFinished(row, "TweenComplete");
    row->tween = slide;
    row->ico_type = Sprite(body, "ico_type", { 70, -71, 0 }, 100, 100);
    // Shares its position and size with the sprite above, so the two are alternatives for one icon
    // and would overlap if both were shown.
    row->ico_tex_type = Picture(body, "ico_tex_type", { 70, -71, 0 }, 100);
    row->ico_reward = Sprite(body, "ico_reward", { 860, -40, 0 }, 40, 40)->ObjectPtr();
    auto badge = Child(body, "newMailNumber", { 110, -30, 0 });
    row->ico_tip = Sprite(badge, "ico_tip", {}, 40, 30);
    row->lblNum = Label(badge, "lblNum");
    row->newMailNumber = badge;
    // Sits at the same spot as the numbered badge: one marks new mail with a count, the other
    // without, and showing both would stack them.
    row->newMailTip = Sprite(body, "newMailTip", { 110, -30, 0 }, 20, 20)->ObjectPtr();
    row->lblTitle = Label(body, "lblTitle", { 140, -40, 0 });
    row->lblSummary = Label(body, "lblSummary", { 140, -90, 0 });
    row->lblTime = Label(body, "lblTime", { 760, -40, 0 });
    // In front of the row, which takes taps of its own: a tap on the box reaches the box.
    auto box = Child(body, "cbxEdit", { 900, -71, -1 });
    box->AddComponent<engine::BoxCollider>()->SetSize({ 60, 60, 0 });
    auto toggle = box->AddComponent<engine::UIToggle>();
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(box, "check", {}, 40, 40));
    engine::EventDelegate::Add(toggle->OnChange, { row, "OnClickEdit" });
    row->cbxEdit = toggle;
    // A child of the row and not of body, so it stays in place while the body slides off it. Its
    // centre is half a menu width in from the right edge.
    auto remove = Button(o, "deleteButton", { LIST_WIDTH - MessageListItem::MENU_WIDTH / 2, -71, 0 }, row, "DeleteMessage");
    row->deleteButton = remove;
    row->lblDelete = Label(remove->ObjectPtr(), "lblDelete");
    return ReportSections::Shelve(o, row);
}

// The next page loads on a tap only.
std::shared_ptr<ListViewItemMoreLoading> BuildFooter(const Obj& parent)
{
    return TemplateParts::LoadMoreRow(parent, std::string(ListViewItemMoreLoading::TYPE_NAME), LIST_WIDTH, MessageList::FOOTER_HEIGHT, false);
}

// Builds one tab and returns its parts by value. The object names are made from the given name:
// "News" gives tabNews, lblNews, NewsCountTip, lblNewsCountBg and lblNewsCount. The handler is the
// name of a method on the page, so a new tab needs a matching method there.
MessageList::Tab BuildTab(const Obj& parent, const std::string& name, float x, const std::shared_ptr<MessageList>& page, const std::string& handler)
{
    MessageList::Tab tab;
    auto o = Child(parent, "tab" + name, { x, 0, 0 });
    o->AddComponent<engine::BoxCollider>()->SetSize({ 200, 60, 0 });
    auto toggle = o->AddComponent<engine::UIToggle>();
    toggle->Group = TAB_GROUP;
    toggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(o, "selected", {}, 200, 60));
    engine::EventDelegate::Add(toggle->OnChange, { page, handler });
    tab.toggle = toggle;
    tab.name = Label(o, "lbl" + name);
    auto tip = Child(o, name + "CountTip", { 90, 25, 0 });
    tab.countBg = Sprite(tip, "lbl" + name + "CountBg", {}, 40, 30);
    tab.count = Label(tip, "lbl" + name + "Count");
    tab.countTip = tip;
    // The count starts hidden, so a tab shows no number until the tip is switched on; background
    // and text sit under the tip and go on and off with it.
    tip->SetActive(false);
    return tab;
}

// Builds the head, text field and send button for both the compose page and the panel inside the
// mailbox. It returns the controller without attaching it: each caller has to do that on the same
// root it passed in.
std::shared_ptr<SendMessage> BuildSendMessageParts(const Obj& root)
{
    auto panel = std::make_shared<SendMessage>();
    panel->lblHead = Label(root, "lblHead", { 0, 200, 0 });
    auto field = Child(root, "txtInput", { 0, 0, 0 });
    field->AddComponent<engine::BoxCollider>()->SetSize({ 700, 300, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = Label(field, "inputText");
    // Several lines are allowed here; the player search field below leaves the line type at its
    // default.
    input->Lines = engine::UIInput::LineType::MultiLine;
    panel->txtInput = input;
    // On iOS the message is typed into the native field; elsewhere it does nothing.
    field->AddComponent<IosNativeInput>()->IOS_INPUT_TYPE = IosNativeInput::IOSInputType::MESSAGE_INPUT;
    auto send = Button(root, "btnSend", { 0, -220, 0 }, panel, "OnSend");
    panel->btnSend = send;
    panel->lblSend = Label(send->ObjectPtr(), "lblSend");
    return panel;
}

// The compose form as a page of its own. It adds what the mailbox's embedded copy does without: a
// layout with its own height of 500 and a mediator registration, which comes after the controller
// is attached, as on the other pages here.
void BuildSendMessage(const Obj& root)
{
    root->AddComponent<ReportLayout>()->height = 500;
    auto panel = BuildSendMessageParts(root);
    root->Attach(panel);
    root->AddComponent<__RegisterMediator>();
}

// Makes its own child object and attaches the controller to it, so the caller only has to store
// the result, unlike with BuildSendMessageParts.
std::shared_ptr<SearchPlayer> BuildSearchPlayer(const Obj& parent)
{
    auto o = Child(parent, "searchPlayer");
    auto search = std::make_shared<SearchPlayer>();
    search->lblHead = Label(o, "lblHead", { 0, 200, 0 });
    auto field = Child(o, "txtInput");
    field->AddComponent<engine::BoxCollider>()->SetSize({ 500, 60, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = Label(field, "inputText");
    search->txtInput = input;
    auto button = Button(o, "btnSearch", { 0, -120, 0 }, search, "OnSearch");
    search->btnSearch = button;
    search->lblSearch = Label(button->ObjectPtr(), "lblSearch");
    o->Attach(search);
    return search;
}

// Puts the whole mailbox under one root: tabs, list with its edit bar, content area, back and new
// buttons, player search and compose panel. They are siblings, and the page object gets a
// reference to each area or its controller, through which it can switch between them.
void BuildMessageList(const Obj& root)
{
    root->AddComponent<ReportLayout>();
    auto page = std::make_shared<MessageList>();
    page->bg = Sprite(root, "bg", {}, 1000, 556)->ObjectPtr();
    auto tabs = Child(root, "tabs", { -300, 250, 0 });
    // The tabs' parent stands at -300, so offsets 0, 200, 400 and 600 put the centres at -300,
    // -100, 100 and 300. Each tab is 200 wide, so they touch without overlapping and span -400 to
    // 400. A fifth tab would need a new starting point to stay centred.
    page->tabNews = BuildTab(tabs, "News", 0, page, "OnSelectNews");
    page->tabReports = BuildTab(tabs, "Reports", 200, page, "OnSelectReports");
    page->tabMonster = BuildTab(tabs, "Monster", 400, page, "OnSelectMonsters");
    page->tabMail = BuildTab(tabs, "Mail", 600, page, "OnSelectMail");
    auto group = Child(root, "listGroup");
    page->listGroup = group;
    // Rows extend to the right from the list's origin, so starting at minus half the width centres
    // them on the page. The row height is the same constant that sizes the row's tap area in
    // BuildMailRow.
    page->listView = List(group, "listView", { -LIST_WIDTH / 2, 200, 0 }, MessageList::ROW_HEIGHT);
    // The pattern row and the load-more row are built beside the list, not inside it, so they do
    // not count among its rows.
    page->itemTemplate = BuildMailRow(group);
    page->itemMoreTemplate = BuildFooter(group);
    page->noMessage = Label(group, "noMessage")->ObjectPtr();
    auto edit = Child(group, "editGroup", { 0, -330, 0 });
    auto slide = edit->AddComponent<engine::TweenPosition>();
    // Repeats the position the edit bar was created at, so the first slide begins where the bar
    // already stands. It then rises by 80, from -330 to -250; change both starting values
    // together.
    slide->From = { 0, -330, 0 };
    slide->To = { 0, -250, 0 };
    slide->Duration = 0.2f;
    slide->SetEnabled(false);
    page->editGroup = edit;
    page->editTween = slide;
    auto read = Button(edit, "btnRead", { -300, 0, 0 }, page, "OnReadSelect");
    page->lblRead = Label(read->ObjectPtr(), "lblRead");
    auto remove = Button(edit, "btnDelete", { 0, 0, 0 }, page, "OnDeleteSelect");
    page->lblDelete = Label(remove->ObjectPtr(), "lblDelete");
    Button(edit, "btnClose", { 400, 0, 0 }, page, "OnCloseEditGroup");
    // Has the same object name as the checkbox in each mail row, but this one reports to the page
    // and stands for the whole selection.
    auto all = Child(edit, "cbxEdit", { 250, 0, 0 });
    all->AddComponent<engine::BoxCollider>()->SetSize({ 60, 60, 0 });
    auto allToggle = all->AddComponent<engine::UIToggle>();
    allToggle->ActiveSprite = std::static_pointer_cast<engine::UIWidget>(Sprite(all, "check", {}, 40, 40));
    engine::EventDelegate::Add(allToggle->OnChange, { page, "OnSelectAll" });
    page->cbxEdit = allToggle;
    page->lblAll = Label(all, "lblAll", { 40, 0, 0 });
    auto area = Child(root, "content");
    page->content = area->AddComponent<MessageContent>();
    page->btnBack = Button(root, "btnBack", { -440, 250, 0 }, page, "OnBack");
    auto create = Button(root, "btnNew", { 440, -250, 0 }, page, "OnCreateMessage");
    page->btnNew = create;
    page->lblNew = Label(create->ObjectPtr(), "lblNew");
    page->searchPlayer = BuildSearchPlayer(root);
    // The embedded compose panel gets neither a layout nor a mediator of its own, since the
    // mailbox root already has both.
    auto compose = Child(root, "sendMessage");
    auto panel = BuildSendMessageParts(compose);
    compose->Attach(panel);
    page->sendMessage = panel;
    // Comes after the page's fields are filled, so that whatever attaching sets off finds them in
    // place. Assign new fields above this line.
    root->Attach(page);
    root->AddComponent<MessageListBackPanel>()->view = page;
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

std::shared_ptr<MerchantStationItem> BuildStationRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<MerchantStationItem>(parent);
    row->lblResType = Label(o, "lblResType", { 40, -40, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -40, 0 });
    // The text sits inside a holder object, so the holder can switch the entire new mark on or
    // off.
    auto mark = Child(o, "newFlagObj", { 900, -40, 0 });
    row->newFlagObj = mark;
    row->newFlag = Label(mark, "newFlag");
    row->linkCoord = CoordLink(o, "linkCoord", { 40, -90, 0 });
    row->lblStartTime = Label(o, "lblStartTime", { 40, -140, 0 });
    row->lblEndTime = Label(o, "lblEndTime", { 40, -180, 0 });
    row->lblDuration = Label(o, "lblDuration", { 40, -220, 0 });
    const auto strip = ReportSections::Strip(o, { 40, -280, 0 }, 110);
    row->scroll = strip.scroll;
    row->itemGroup = strip.itemGroup;
    row->grid = strip.grid;
    // Placed where the item strip begins, as a message to show in its stead when there are no
    // items.
    row->lblNoItems = Label(o, "lblNoItems", { 40, -280, 0 });
    // The pattern for one item cell. It hangs under the row and not under the strip's grid, so it
    // is not laid out as an item itself.
    row->itemTemplate = RewardCell(o, "itemTemplate", {}, "ico", 80, "number");
    return ReportSections::Shelve(o, row);
}

// Shows the pattern the list builders follow: make the template with its list, give it the pattern
// rows, then attach it. This kind gets no load-more row, unlike the tower and gathering lists.
void BuildStationTemplate(const Obj& root)
{
    auto tmpl = ListTemplate<MerchantStationIncomeTemplate>(root, MerchantStationIncomeTemplate::ITEM_HEIGHT);
    tmpl->itemTemplate = BuildStationRow(root);
    root->Attach(tmpl);
}

// A tower report: subtitle, new flag, cell link and time on top, the resource rows or the
// lost radius under them, the description on the right.
std::shared_ptr<MapTowerListItem> BuildTowerReportRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<MapTowerListItem>(parent);
    row->lblSubTitle = Label(o, "lblSubTitle", { 40, -30, 0 });
    row->lblNew = Label(o, "lblNew", { 400, -30, 0 });
    row->linkCoord = CoordLink(o, "linkCoord", { 40, -65, 0 }, 30);
    row->lblTime = Label(o, "lblTime", { 760, -30, 0 });
    // Lies over the area of the resource grid. MapTowerListItem::SetData shows this text for
    // message type 17 and leaves the resource rows off in that case, so the two are not seen
    // together.
    row->lblResDesc = Label(o, "lblResDesc", { 40, -110, 0 });
    for (size_t i = 0; i < MapTowerListItem::RESOURCE_ROWS; ++i) {
        auto r = Child(o, "res" + std::to_string(i), { 40.f + 130.f * static_cast<float>(i % 3), -100.f - 35.f * static_cast<float>(i / 3), 0 });
        row->resources[i].row = r;
        row->resources[i].ico = Sprite(r, "ico", {}, 30, 30);
        row->resources[i].lblName = Label(r, "lblName", { 20, 0, 0 });
        row->resources[i].lblAmount = Label(r, "lblAmount", { 80, 0, 0 });
    }
    row->lblDesc = Label(o, "lblDesc", { 560, -100, 0 });
    return ReportSections::Shelve(o, row);
}

void BuildTowerTemplate(const Obj& root)
{
    auto tmpl = ListTemplate<MapTowerTemplate>(root, MapTowerTemplate::ITEM_HEIGHT);
    tmpl->itemTemplate = BuildTowerReportRow(root);
    // MapTowerTemplate::ItemForRowAtIndexPath takes its last row from this pattern while there are
    // more messages to load.
    tmpl->moreTemplate = BuildFooter(root);
    root->Attach(tmpl);
}

// One layout for the simple reports: title, time, player picture and description. Row can be a
// class of its own for each kind, provided it has these four fields.
template <typename Row>
std::shared_ptr<Row> BuildReportRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<Row>(parent);
    row->lblTitle = Label(o, "lblTitle", { 160, -40, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -40, 0 });
    row->ico_player = Picture(o, "ico_player", { 80, -98, 0 }, 120);
    row->lblDesc = Label(o, "lblDesc", { 160, -100, 0 });
    return ReportSections::Shelve(o, row);
}

// showHead is a template argument so that each instantiation is a plain function of the root alone
// and its address fits in TEMPLATES. Passing it as an ordinary argument would change the
// signature.
template <typename Template, typename Row, bool showHead>
void BuildReportTemplate(const Obj& root)
{
    auto tmpl = ListTemplate<Template>(root, ReportContentListItem::HEIGHT);
    // Converts to the common row type the template stores, so Row has to be related to
    // ReportContentListItem by inheritance or this will not compile.
    tmpl->itemTemplate = std::static_pointer_cast<ReportContentListItem>(BuildReportRow<Row>(root));
    tmpl->showHead = showHead;
    root->Attach(tmpl);
}

// A monster report: headline, link and time on top; the loot on the left under the
// trophies caption; the attacker in the middle; the monster's model and health on the right.
std::shared_ptr<MonsterListItem> BuildMonsterRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<MonsterListItem>(parent);
    row->lblResType = Label(o, "lblResType", { 40, -40, 0 });
    row->linkCoord = CoordLink(o, "linkCoord", { 300, -40, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -40, 0 });
    row->lblTrophiesBg = Sprite(o, "lblTrophiesBg", { 40, -100, 0 }, 200, 40);
    row->lblTrophies = Label(o, "lblTrophies", { 40, -100, 0 });
    row->lblNoLoot = Label(o, "lblNoLoot", { 40, -160, 0 });
    auto grid = Child(o, "grid", { 40, -160, 0 })->AddComponent<engine::UIGrid>();
    // Loot cells stand 110 apart, so the third one begins 220 to the right of the grid's start.
    // The grid is not in a scrolling strip here, and the no-loot text above shares its starting
    // point.
    grid->CellWidth = 110;
    row->grid = grid;
    row->itemTemplate = RewardCell(o, "itemTemplate", {}, "ico", 80, "number");
    row->lblAttackTitle = Label(o, "lblAttackTitle", { 40, -300, 0 });
    row->ico_hero = Picture(o, "ico_hero", { 100, -400, 0 }, 120);
    row->lblHeroName = Label(o, "lblHeroName", { 180, -360, 0 });
    row->heroCoord = CoordLink(o, "heroCoord", { 180, -400, 0 });
    row->lblXp = Label(o, "lblXp", { 40, -480, 0 });
    row->lblXpNumber = Label(o, "lblXpNumber", { 120, -480, 0 });
    row->lblHitsTitle = Label(o, "lblHitsTitle", { 40, -540, 0 });
    row->lblNormalHit = Label(o, "lblNormalHit", { 40, -580, 0 });
    row->lblCriticalHit = Label(o, "lblCriticalHit", { 40, -620, 0 });
    row->lblStreak = Label(o, "lblStreak", { 40, -680, 0 });
    row->lblAttack = Label(o, "lblAttack", { 40, -720, 0 });
    row->lblAttackBuff = Label(o, "lblAttackBuff", { 40, -760, 0 });
    row->lblDefenderTitle = Label(o, "lblDefenderTitle", { 560, -300, 0 });
    row->_indicator = Child(o, "_indicator", { 740, -480, 0 });
    // Shares its position with _indicator, so the one takes the other's place on screen.
    row->monsterAvatar = Child(o, "monsterAvatar", { 740, -480, 0 });
    row->lblProgress = Label(o, "lblProgress", { 560, -700, 0 });
    row->lblPrecent = Label(o, "lblPrecent", { 860, -700, 0 });
    row->progress = Bar(o, "progress", { 740, -740, 0 }, 360);
    return ReportSections::Shelve(o, row);
}

void BuildMonsterTemplate(const Obj& root)
{
    auto tmpl = ListTemplate<MonsterTemplate>(root, MonsterTemplate::ITEM_HEIGHT);
    tmpl->itemTemplate = BuildMonsterRow(root);
    // A second pattern row beside the usual one, made by the same builder the battle template
    // uses, so a change to that builder reaches both.
    tmpl->noMonsterTemplate = ReportPanelTemplates::NoMonsterRow(root);
    root->Attach(tmpl);
}

// A gathering report: headline, link, time and new mark on top; the resource line; the
// items found in a strip that scrolls sideways.
std::shared_ptr<GatheringListItem> BuildGatheringRow(const Obj& parent)
{
    auto [o, row] = ReportSections::NewRow<GatheringListItem>(parent);
    row->lblResType = Label(o, "lblResType", { 40, -30, 0 });
    row->linkCoord = CoordLink(o, "linkCoord", { 40, -65, 0 });
    row->lblTime = Label(o, "lblTime", { 760, -30, 0 });
    auto mark = Child(o, "newFlagObj", { 900, -30, 0 });
    row->newFlagObj = mark;
    row->newFlag = Label(mark, "newFlag");
    row->lblResTitle = Label(o, "lblResTitle", { 40, -100, 0 });
    row->lblItemTitle = Label(o, "lblItemTitle", { 560, -100, 0 });
    // The icon, description and number all start at x 0 on one line; their places beside each
    // other are not set here.
    row->resIco = Sprite(o, "resIco", { 0, -140, 0 }, 40, 40);
    row->lblResDesc = Label(o, "lblResDesc", { 0, -140, 0 });
    row->lblResNumber = Label(o, "lblResNumber", { 0, -140, 0 });
    const auto strip = ReportSections::Strip(o, { 760, -140, 0 }, 95);
    row->scroll = strip.scroll;
    row->itemGroup = strip.itemGroup;
    row->grid = strip.grid;
    row->lblNoItems = Label(o, "lblNoItems", { 760, -140, 0 });
    auto cell = Child(o, "itemTemplate");
    cell->AddComponent<engine::BoxCollider>()->SetSize({ 80, 80, 0 });
    // This cell is put together by hand and not with RewardCell, because it has a controller of
    // its own that answers taps with a tooltip.
    auto item = std::make_shared<GatheringItem>();
    engine::EventDelegate::Add(cell->AddComponent<engine::UIButton>()->OnClick, { item, "ShowTooltip" });
    item->qualityTexture = Picture(cell, "qualityTexture", {}, 80);
    // At 70 inside the 80 of the quality picture, the item leaves a rim of 5 on each side where
    // the quality shows.
    item->ico_item = Picture(cell, "ico_item", {}, 70);
    item->lblNumber = Label(cell, "lblNumber", { 20, -30, 0 });
    item->lblDesc = Label(cell, "lblDesc", { 0, -50, 0 });
    cell->Attach(item);
    // The cell is only a pattern, so it is switched off once complete; otherwise it would be seen
    // as a stray item in the row.
    Hidden(cell);
    row->itemTemplate = item;
    return ReportSections::Shelve(o, row);
}

void BuildGatheringTemplate(const Obj& root)
{
    auto tmpl = ListTemplate<GatheringTemplate>(root, GatheringTemplate::ITEM_HEIGHT);
    tmpl->itemTemplate = BuildGatheringRow(root);
    tmpl->itemMoreTemplate = BuildFooter(root);
    root->Attach(tmpl);
}

// Battle reports take their rows, the no-monster row and the throne panel from other builders, so
// their layout is changed there. What is decided here is which parts the template gets and the
// default row height.
void BuildBattleTemplate(const Obj& root)
{
    auto tmpl = ListTemplate<ReportTemplate>(root, ReportTemplate::ITEM_DEFAULT_HEIGHT);
    tmpl->itemTemplate = ReportPanelTemplates::ReportRow(root);
    tmpl->noMonsterTemplate = ReportPanelTemplates::NoMonsterRow(root);
    tmpl->throneBuff = ThroneTitleTemplates::HolderPanel(root);
    root->Attach(tmpl);
}

// A page for a single report outside the mailbox. It uses the same row builder and default height
// as the battle list, so a report looks alike in both, but it has no no-monster row or throne
// panel.
void BuildSharedReport(const Obj& root)
{
    root->AddComponent<ReportLayout>();
    auto dialog = ListTemplate<ReportSingleDialog>(root, ReportTemplate::ITEM_DEFAULT_HEIGHT, { -LIST_WIDTH / 2, 250, 0 });
    dialog->itemTemplate = ReportPanelTemplates::ReportRow(root);
    root->Attach(dialog);
    root->AddComponent<__RegisterMediator>();
    CentreOnWindow(root);
}

// Pairs a message type with the builder of its body. Seven of the kinds share BuildReportTemplate
// and differ in their template and row classes; of these only BESCOUT shows the head. A new simple
// report needs its two classes and one line here.
constexpr MessageTemplates::Template TEMPLATES[] {
    { T::MERCHANT_STATION_INCOME, &BuildStationTemplate },
    { T::VIEWTOWER_ATTACKED, &BuildTowerTemplate },
    { T::REPORT_TROOPS_RETURN_FOR_THRONE_CAPACITY, &BuildReportTemplate<ReportTroopCapacityTemplate, ReportTroopCapacityListItem, false> },
    { T::REPORT_HEALING, &BuildReportTemplate<ReportHealingTemplate, ReportHealingListItem, false> },
    { T::REPORT_ALLIANCE_BUILDING_UNLOCKED, &BuildReportTemplate<ReportBuildingUnlockTemplate, ReportBuildingUnlockListItem, false> },
    { T::REPORT_ALLIANCE_BUILDING_DESTROYED, &BuildReportTemplate<ReportBuildingDestroyTemplate, ReportBuildingDestroyListItem, false> },
    { T::REPORT_ALLIANCE_APPOINT, &BuildReportTemplate<ReportAppointTemplate, ReportAppointListItem, false> },
    { T::BESCOUT, &BuildReportTemplate<BeScoutTemplate, BeScoutListItem, true> },
    { T::RALLY_DISMISSED, &BuildReportTemplate<RallyCancelTemplate, RallyCancelListItem, false> },
    { T::PVP_REPORT, &BuildBattleTemplate },
    { T::MONSTER, &BuildMonsterTemplate },
    { T::GATHERING, &BuildGatheringTemplate },
};

// Read by both Register and AddTo, so a page added here reaches both without further changes.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::MESSAGE_LIST, &BuildMessageList },
    { ContentID::SEND_MESSAGE, &BuildSendMessage },
    { ContentID::REPORT_CONTENT, &BuildSharedReport },
};

}

// Registers this file's pages and mail kinds, then lets the other template groups register theirs.
// A kind whose builder belongs to one of those groups goes in that group's own table, not in
// TEMPLATES.
void MailTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
    MessageTemplates::Register(TEMPLATES);
    ReportPanelTemplates::Register();
    ScoutTemplates::Register();

    // The private conversation.
    PrivateTemplates::Register();
    // The news, alliance notice and to-all mails.
    NoticeMailTemplates::Register();
}

// Adds the pages and the scout templates to the given library. The mail bodies in TEMPLATES are
// not added here; they go through Register alone.
void MailTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
    ScoutTemplates::AddTo(lib);
}
