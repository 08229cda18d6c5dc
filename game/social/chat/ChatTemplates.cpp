/*
 * Builds the chat's screen objects in code and registers the builders under the resource paths by
 * which they are requested. A builder gets a root object, hangs sprites, labels and colliders
 * under it, and stores references to them in the component that drives them, so layout lives here
 * and behaviour in those components. Small builders feed the large ones: a channel page of the
 * dialog contains message rows and an emoji picker. Rows and pages that serve as patterns wait
 * under inactive shelves. Order matters inside a builder, because a component must exist before a
 * button can name it as its target.
 */
#include "game/social/chat/ChatTemplates.h"
#include "core/mvc/__RegisterMediator.h"
#include "content/resources/PrefabLib.h"
#include "engine/ui/UIInput.h"
#include "game/social/ReportLayout.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatNavigation.h"
#include "platform/native/IosNativeInput.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/pages/TabPageTemplate.h"
#include "engine/Resources.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/BottomChatViewItem.h"
#include "game/social/chat/ChatEmojiElement.h"
#include "game/social/chat/ChatEmojiPageItem.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/social/chat/TranslationIcon.h"
#include "game/social/chat/ZRBroadcast.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/LoopText.h"
#include <optional>
#include <string>

namespace {

using TemplateParts::Obj;

// Sprite, scroll start and tap box all take their size from these two numbers, so the three stay
// aligned when one changes.
constexpr int BANNER_WIDTH = 700;
constexpr int BANNER_HEIGHT = 40;

// A strip whose text enters at its right edge and scrolls leftwards; a tap on it follows
// the link under the touch.
void BuildBroadcast(const Obj& root)
{
    // Made first because the tap delegate needs it as its target; it joins root only at the end,
    // with its label and scroller already set.
    auto banner = std::make_shared<ZRBroadcast>();
    TemplateParts::Sprite(root, "bg", {}, BANNER_WIDTH, BANNER_HEIGHT)->SetSpriteName("broadcast_bg");
    // Half of 700 puts the label at x 350, the right edge of the centred strip. The left pivot
    // makes the text extend rightwards from there, so it begins outside the strip.
    auto label = TemplateParts::Label(root, "lblContent", { BANNER_WIDTH / 2.0f, 0, 0 });
    label->SetRawPivot(engine::UIWidget::Pivot::Left);
    auto loop = label->ObjectPtr()->AddComponent<LoopText>();
    loop->label = label;
    // The same 350 as the label's start; both follow from the banner's width and have to change
    // together.
    loop->tail = BANNER_WIDTH / 2.0f;
    banner->lblContent = label;
    banner->looptext = loop;
    auto tap = TemplateParts::Child(root, "tap");
    tap->AddComponent<engine::BoxCollider>()->SetSize({ static_cast<float>(BANNER_WIDTH), static_cast<float>(BANNER_HEIGHT), 0 });
    engine::EventDelegate::Add(tap->AddComponent<engine::UIButton>()->OnClick, { banner, "OnClick" });
    root->Attach(banner);
}


// A button drawn as a small icon: buttons standing 80 apart in a row take no tap of their neighbour.
std::shared_ptr<engine::UIButton> IconButton(const Obj& parent, const std::string& name, engine::Vector3 at, const std::shared_ptr<engine::Component>& target,
    const std::string& method)
{
    // At 70 wide, icons centred at -460 and -380 end at -425 and begin at -415, which leaves 10
    // between their tap areas.
    constexpr int ICON_WIDTH = 70, ICON_HEIGHT = 60;
    auto button = TemplateParts::Button(parent, name, at, target, method);
    auto* o = button->Object();
    // Sprite and collider are sized separately. With only the sprite changed, the tap area would
    // keep the size the common button gave it.
    o->GetComponent<engine::UISprite>()->SetDimensions(ICON_WIDTH, ICON_HEIGHT);
    o->GetComponent<engine::BoxCollider>()->SetSize({ ICON_WIDTH, ICON_HEIGHT, 0 });
    return button;
}

// Makes an object tappable: the collider gives the touch something to hit and the button turns the
// click into a call. The method is named by text, so the compiler does not notice when it is
// renamed in the target. Use it once per object, since a second call would add another collider
// and button.
void Tap(const std::shared_ptr<engine::SceneObject>& o, engine::Vector3 size, const std::shared_ptr<engine::Component>& target, const std::string& method)
{
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    engine::EventDelegate::Add(o->AddComponent<engine::UIButton>()->OnClick, { target, method });
}

// Copy, block and report in a row above the bubble, hidden until a tap opens it.
std::shared_ptr<PrivateMessageTooltipMenu> BuildTooltip(const Obj& row, const Obj& trigger)
{
    auto o = TemplateParts::Child(row, "Tooltip", { 0, 60, 0 });
    auto menu = o->AddComponent<PrivateMessageTooltipMenu>();
    TemplateParts::Sprite(o, "bg", {}, 500, 70)->SetSpriteName("common_tips_bg");
    // The three buttons stand 165 apart on a background 500 wide, and each reports to the menu
    // itself rather than to the row.
    menu->CopyButton = TemplateParts::Button(o, "CopyButton", { -165, 0, 0 }, menu, "OnClickCopy");
    menu->copyLabel = TemplateParts::Label(menu->CopyButton.Get()->ObjectPtr(), "label");
    menu->BlockButton = TemplateParts::Button(o, "BlockButton", { 0, 0, 0 }, menu, "OnClicBlock");
    menu->blockLabel = TemplateParts::Label(menu->BlockButton.Get()->ObjectPtr(), "label");
    menu->ReportButton = TemplateParts::Button(o, "ReportButton", { 165, 0, 0 }, menu, "OnClicReport");
    menu->reportLabel = TemplateParts::Label(menu->ReportButton.Get()->ObjectPtr(), "label");
    // The menu keeps both the object whose tap belongs to it, here the bubble's background, and
    // the row that contains it.
    menu->trigger = trigger;
    menu->messageContainer = row;
    // Switched off only after everything below it is wired, so a row starts with its menu closed.
    o->SetActive(false);
    return menu;
}

}

void ChatTemplates::BuildMessageRow(const std::shared_ptr<engine::SceneObject>& root, int type, float rowWidth)
{
    // Own lines stand on the right, mirrored.
    const float side = type == 1 ? 1.0f : -1.0f;
    auto row = root->AddComponent<ChatMessageListItem>();
    // Type 1 gives side 1 and any other type -1, and every x below is multiplied by side, so one
    // set of offsets serves both variants.
    row->type = type;
    auto avatar = TemplateParts::Picture(root, "ico_player", { side * 420, 0, 0 }, 80);
    Tap(avatar->ObjectPtr(), { 80, 80, 0 }, row, "ClickHeadIcon");
    row->ico_player = avatar;
    row->lblName = TemplateParts::Label(root, "lblName", { side * 250, 40, 0 });
    row->lblTime = TemplateParts::Label(root, "lblTime", { side * -250, 40, 0 });
    // The bubble is 40 wider than its text, 20 on either side. For an own line it is centred at
    // 130 and spans -120 to 380, exactly where the avatar begins, since that is 80 wide and
    // centred at 420.
    auto bg = TemplateParts::Sprite(root, "chatBg", { side * 130, 0, 0 }, LABEL_WIDTH + 40, 60);
    bg->SetSpriteName("chat_bubble");
    Tap(bg->ObjectPtr(), { static_cast<float>(LABEL_WIDTH + 40), 60, 0 }, row, "ClickChatBg");
    row->chatBg = bg;
    // Spans 360 to 380 on an own line, the last 20 of the bubble beside the avatar.
    auto arrow = TemplateParts::Sprite(root, "chatarrow", { side * 370, 10, 0 }, 20, 20);
    arrow->SetSpriteName("chat_arrow");
    row->chatarrow = arrow;
    auto label = TemplateParts::Label(root, "lblContent", { side * 130, 10, 0 });
    // The width stays at 460 and the height follows the text, so a long line wraps instead of
    // running out of the bubble.
    label->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    label->SetWidth(LABEL_WIDTH);
    row->lblContent = label;
    // Circle and state sprite share one object and the tap sits on that object, so it is caught
    // whichever of the two shows.
    auto iconObject = TemplateParts::Child(root, "translationIcon");
    auto icon = iconObject->AddComponent<TranslationIcon>();
    icon->circle = TemplateParts::Sprite(iconObject, "circle", {}, 36, 36);
    icon->ico_state = TemplateParts::Sprite(iconObject, "ico_state", {}, 30, 30);
    Tap(iconObject, { 40, 40, 0 }, row, "OnClickTranslation");
    row->_translationIcon = icon;
    // Only variant 0 gets the menu; on an own line Tooltip stays unset, and code that reads it
    // must allow for that.
    if (type == 0)
        row->Tooltip = BuildTooltip(root, bg->ObjectPtr());
    // Laid out above around the row's middle; the list places a row by its top-left corner,
    // and a one-line row is the shortest.
    const engine::Vector3 toCorner { rowWidth / 2, -ChatMessageListItem::MIN_ROW_HEIGHT / 2, 0 };
    // Has to run after the last child is made, the tooltip included, or a later child would keep
    // its middle-based position. Only direct children are moved, and what hangs below them travels
    // along. At a width of 1000 each x rises by 500: an avatar at -420 lands at 80, one at 420
    // lands at 920.
    for (const auto& child : root->Children())
        child->SetLocalPosition(child->LocalPosition() + toCorner);
}

std::shared_ptr<ChatEmojiPanel> ChatTemplates::BuildEmojiPanel(const std::shared_ptr<engine::SceneObject>& root)
{
    constexpr float PAGE_WIDTH = 600;
    constexpr float PAGE_HEIGHT = 230;
    // Filled while still detached and attached to root at the very end, when the list and the page
    // and dot patterns are all set.
    auto panel = std::make_shared<ChatEmojiPanel>();
    // The picker pops up over its owner's page, its pages' clip over its own.
    root->AddComponent<engine::UIPanel>()->SetDepth(1);
    panel->blackAlpha = TemplateParts::Sprite(root, "blackAlpha");
    panel->blackAlpha.Get()->SetSpriteName("common_black");
    // The list is laid out from its top-left corner, so it starts at -300, 115 to lie centred on
    // root.
    auto listObject = TemplateParts::Child(root, "ListView", { -PAGE_WIDTH / 2, PAGE_HEIGHT / 2, 0 });
    auto scrollObject = TemplateParts::Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // Given in the scroll object's space, whose origin is the list's top-left corner, hence the
    // centre at 300, -115. The extra 30 of width leaves 15 on either side of a page.
    clip->SetBaseClipRegion({ PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, PAGE_WIDTH + 30, PAGE_HEIGHT });
    clip->SetDepth(2);
    scrollObject->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scrollObject->GetComponent<engine::UIScrollView>();
    list->movement = ZRListView::Movement::Horizontal;
    panel->listView = list;
    // Templates stay under a hidden shelf, so neither shows.
    auto shelf = TemplateParts::Child(root, "shelf");
    shelf->SetActive(false);
    // A page is a row of the list, laid out from its top-left corner. Its own widget lies
    // below its emoji, so a tap on one reaches the emoji rather than the page behind it.
    auto pageObject = TemplateParts::Child(shelf, "pageItem");
    // The page's origin is its corner, so the box is shifted half a page right and down to cover
    // it.
    auto pageBox = pageObject->AddComponent<engine::BoxCollider>();
    pageBox->SetSize({ PAGE_WIDTH, PAGE_HEIGHT, 0 });
    pageBox->SetCenter({ PAGE_WIDTH / 2, -PAGE_HEIGHT / 2, 0 });
    TemplateParts::Area(pageObject, static_cast<int>(PAGE_WIDTH), static_cast<int>(PAGE_HEIGHT));
    auto page = pageObject->AddComponent<ChatEmojiPageItem>();
    // The page places its emoji by their top-left corners, in rows from its own.
    constexpr float EMOJI_SIZE = 70;
    auto emoji = TemplateParts::Sprite(pageObject, "emojiItem", {}, static_cast<int>(EMOJI_SIZE), static_cast<int>(EMOJI_SIZE));
    emoji->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
    emoji->SetDepth(1);
    // Off in itself as well as through the shelf: a page copied out of the shelf would otherwise
    // show its own pattern emoji.
    emoji->Object()->SetActive(false);
    auto emojiBox = emoji->Object()->AddComponent<engine::BoxCollider>();
    emojiBox->SetSize({ EMOJI_SIZE, EMOJI_SIZE, 0 });
    // The sprite hangs from its top-left corner, so the middle of a 70 by 70 emoji lies at 35,
    // -35.
    emojiBox->SetCenter({ EMOJI_SIZE / 2, -EMOJI_SIZE / 2, 0 });
    auto element = emoji->Object()->AddComponent<ChatEmojiElement>();
    // The tap reaches the element's own OnClick; a button delegate as well would insert twice.
    emoji->Object()->AddComponent<engine::UIButton>();
    page->emojiItemTemplate = element;
    panel->pageItemTemplate = page;
    auto dots = TemplateParts::Child(root, "pagePoints");
    panel->pagePointsParent = dots;
    // The picker's lower edge is at -115, and the dots lie 20 below it, at -135.
    auto dot = TemplateParts::Sprite(dots, "pagePointTemp", { 0, -PAGE_HEIGHT / 2 - 20, 0 }, 16, 16);
    dot->SetSpriteName(std::string(ChatEmojiPanel::DOT_OFF));
    panel->pagePointTemp = dot;
    root->Attach(panel);
    return panel;
}

// The bottom chat strip: a paged list of one row per channel, the channel icons on its
// left and the channel tags above it.
void ChatTemplates::BuildBottomChatRow(const std::shared_ptr<engine::SceneObject>& root)
{
    auto row = root->AddComponent<BottomChatViewItem>();
    // LINE_Y sets the number of lines in a row. The title and content arrays are indexed with the
    // same i, so they must not be shorter.
    for (size_t i = 0; i < BottomChatViewItem::LINE_Y.size(); ++i) {
        const float y = BottomChatViewItem::LINE_Y[i];
        auto title = TemplateParts::Label(root, "lblChatTitle" + std::to_string(i), { 0, y, 0 });
        title->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
        row->lblChatTitles[i] = title;
        auto content = TemplateParts::Label(root, "lblChatContent" + std::to_string(i), { 0, y, 1 });
        content->SetRawPivot(engine::UIWidget::Pivot::TopLeft);
        // Clamped to one line in a box of fixed width, so a long message is cut rather than
        // wrapped into the line below. The height is the font size plus 4: a size of 20 gives 24.
        content->SetOverflow(engine::UILabel::Overflow::ClampContent);
        content->SetMaxLineCount(1);
        content->SetDimensions(BottomChatViewItem::CHAT_LABEL_WIDTH, content->FontSize() + 4);
        row->lblChatContents[i] = content;
    }
    // The row's origin is its top-left corner, so a box of 600 by 50 is centred at 300, -25 to
    // cover it exactly.
    auto box = root->AddComponent<engine::BoxCollider>();
    box->SetSize({ static_cast<float>(BOTTOM_ROW_WIDTH), static_cast<float>(BOTTOM_ROW_HEIGHT), 0 });
    box->SetCenter({ BOTTOM_ROW_WIDTH / 2.0f, -BOTTOM_ROW_HEIGHT / 2.0f, 0 });
    // The row's own OnClick takes the tap; a button beside it would answer it twice.
    root->AddComponent<engine::UIDragScrollView>();
}

std::shared_ptr<BottomChatView> ChatTemplates::BuildBottomChat(const std::shared_ptr<engine::SceneObject>& root)
{
    // The left edge, at -300, of a list 600 wide that is centred on root.
    constexpr float LIST_LEFT = -BOTTOM_ROW_WIDTH / 2.0f;
    auto strip = std::make_shared<BottomChatView>();
    // An icon is 40 wide and centred at -330, so it ends at -310, 10 short of the list. All three
    // are built on this same spot.
    const auto icon = [&](const char* name, const char* sprite) {
        auto s = TemplateParts::Sprite(root, name, { LIST_LEFT - 30, 0, 0 }, 40, 40);
        s->SetSpriteName(sprite);
        return s;
    };
    strip->icon_kingdom = icon("icon_kingdom", "chat_icon_kingdom");
    strip->icon_alliance = icon("icon_alliance", "chat_icon_alliance");
    strip->icon_cross = icon("icon_cross", "chat_icon_cross");
    // Fills the caller's tag and effect through the references and returns the group that holds
    // both. The sprite name is joined from name, so "cross" needs a sprite called
    // "chat_tag_cross". The tag starts visible, its effect hidden.
    const auto group = [&](const char* name, engine::Weak<engine::UISprite>& tag, engine::Weak<engine::UISprite>& effect) {
        auto g = TemplateParts::Child(root, name, { 0, BottomChatView::TAG_Y, 0 });
        tag = TemplateParts::Sprite(g, "tag", {}, 56, 24);
        tag.Get()->SetSpriteName(std::string("chat_tag_") + name);
        effect = TemplateParts::Sprite(g, "effect", {}, 60, 28);
        effect.Get()->SetSpriteName("chat_tag_effect");
        effect.Get()->Object()->SetActive(false);
        return g;
    };
    strip->kingdom = group("kingdom", strip->tag_kingdom, strip->tag_kingdom_effect);
    strip->alliance = group("alliance", strip->tag_alliance, strip->tag_alliance_effect);
    strip->cross = group("cross", strip->tag_cross, strip->tag_cross_effect);
    // Hangs under the cross-kingdom group, so it has to come after that group is built; the other
    // two channels have no such second effect.
    auto firstActive = TemplateParts::Sprite(strip->cross.Get(), "activeEffect", {}, 64, 32);
    firstActive->SetSpriteName("chat_tag_effect");
    firstActive->Object()->SetActive(false);
    strip->tag_cross_active_effect = firstActive;

    auto listObject = TemplateParts::Child(root, "ListView", { LIST_LEFT, BOTTOM_ROW_HEIGHT / 2.0f, 0 });
    auto scrollObject = TemplateParts::Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({ BOTTOM_ROW_WIDTH / 2.0f, -BOTTOM_ROW_HEIGHT / 2.0f, static_cast<float>(BOTTOM_ROW_WIDTH), static_cast<float>(BOTTOM_ROW_HEIGHT) });
    scrollObject->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Horizontal);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scrollObject->GetComponent<engine::UIScrollView>();
    list->movement = ZRListView::Movement::Horizontal;
    // A cell is as wide as the clip, 600, so a settled list shows one row at a time, and the focus
    // offset of 300 is the middle of that clip.
    list->cellWidth = BOTTOM_ROW_WIDTH;
    list->cellHeight = BOTTOM_ROW_HEIGHT;
    list->focusOffset = BOTTOM_ROW_WIDTH / 2.0f;
    list->focusScale = 1;
    list->focusItem = true;
    strip->listView = list;
    // The row template waits under a hidden shelf.
    auto shelf = TemplateParts::Child(root, "shelf");
    shelf->SetActive(false);
    auto rowObject = TemplateParts::Child(shelf, "item");
    // The same builder is registered for BOTTOM_CHAT_ROW, so the strip's own pattern and the row
    // loaded by path cannot differ.
    BuildBottomChatRow(rowObject);
    strip->bottomChatCellPrefab = rowObject->GetComponent<BottomChatViewItem>();
    // Attached before the registering component is added, so the mediator is already on root when
    // that component arrives.
    root->Attach(strip);
    root->AddComponent<__RegisterMediator>();
    return strip;
}


// The chat dialog: its three channel pages under the tab panel, the cross-kingdom one
// kept as a hidden template that the dialog copies while a contest shows.
namespace {

// Has to agree with MESSAGE_ROW_WIDTH, also 1000: ShelfRow builds its rows at that default, and a
// different width here would misplace the bubbles within the list.
constexpr float PAGE_WIDTH = 1000;
constexpr float LIST_HEIGHT = 400;

// The inactive parent hides whatever is put below it, so the patterns themselves can stay active
// and need no switching on once copied elsewhere.
void HiddenShelf(const Obj& parent, Obj& shelf)
{
    shelf = TemplateParts::Child(parent, "shelf");
    shelf->SetActive(false);
}

std::shared_ptr<ChatMessageListItem> ShelfRow(const Obj& shelf, const std::string& name, int type)
{
    // BuildMessageRow adds the row component itself and returns nothing, so the component is
    // fetched from the object afterwards.
    auto o = TemplateParts::Child(shelf, name);
    ChatTemplates::BuildMessageRow(o, type);
    return o->GetComponent<ChatMessageListItem>();
}

std::shared_ptr<ListViewItemMoreLoading> LoadMoreRow(const Obj& shelf)
{
    return TemplateParts::LoadMoreRow(shelf, std::string(ListViewItemMoreLoading::TYPE_NAME), PAGE_WIDTH, ChatView::LOAD_MORE_HEIGHT, true);
}

// The list, input, send button and emoji picker of a page, under group.
std::shared_ptr<Chat> BuildChatWidgets(const Obj& root, const Obj& group, const std::shared_ptr<ChatView>& view, IosNativeInput::IOSInputType* nativeType)
{
    // Chat sits on root while its widgets hang under group, so switching the group off hides the
    // widgets without disabling Chat. nativeType may be null and is read only during this call.
    auto chat = root->AddComponent<Chat>();
    auto listObject = TemplateParts::Child(group, "listview", { -PAGE_WIDTH / 2, 240, 0 });
    auto scrollObject = TemplateParts::Child(listObject, "scrollView");
    auto clip = scrollObject->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    // The list's top is at y 240 and the clip is 400 high, so lines show down to -160. The bar,
    // centred at 40 with the same height, covers the same stretch.
    clip->SetBaseClipRegion({ PAGE_WIDTH / 2, -LIST_HEIGHT / 2, PAGE_WIDTH, LIST_HEIGHT });
    auto scroll = scrollObject->AddComponent<engine::UIScrollView>();
    scroll->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto barObject = TemplateParts::Child(group, "bar", { PAGE_WIDTH / 2 - 10, 40, 0 });
    auto bar = barObject->AddComponent<engine::UIScrollBar>();
    bar->Foreground = std::static_pointer_cast<engine::UIWidget>(TemplateParts::Sprite(barObject, "foreground", {}, 8, static_cast<int>(LIST_HEIGHT)));
    // The view follows scrolling through the bar. Without the VerticalScrollBar link below, moving
    // the list would not move the bar, and the view would not hear of it.
    engine::EventDelegate::Add(bar->OnChange, { view, "ScrollValueChange" });
    scroll->VerticalScrollBar = std::static_pointer_cast<engine::UIProgressBar>(bar);
    auto list = listObject->AddComponent<ZRListView>();
    list->dragPanel = scroll;
    list->cellWidth = PAGE_WIDTH;
    chat->listview = list;
    chat->bar = bar;

    // Lies over the lower end of the list, which reaches down to -160. It starts hidden, and a tap
    // on it calls the view's TweenToOrigin.
    auto unread = TemplateParts::Label(group, "lblMsgCount", { 0, -150, 0 });
    unread->Object()->AddComponent<engine::BoxCollider>()->SetSize({ 120, 40, 0 });
    engine::EventDelegate::Add(unread->Object()->AddComponent<engine::UIButton>()->OnClick, { view, "TweenToOrigin" });
    unread->Object()->SetActive(false);
    chat->lblMsgCount = unread;

    auto field = TemplateParts::Child(group, "inputTxt", { -90, -220, 0 });
    field->AddComponent<engine::BoxCollider>()->SetSize({ 640, 60, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = TemplateParts::Label(field, "inputText");
    chat->inputTxt = input;
    // Without a type the page keeps the plain input alone and the view's iosNativeInput stays
    // unset; the cross-kingdom page is built that way.
    if (nativeType) {
        auto native = field->AddComponent<IosNativeInput>();
        native->IOS_INPUT_TYPE = *nativeType;
        view->iosNativeInput = native;
    }
    auto send = TemplateParts::Button(group, "sendButton", { 400, -220, 0 }, view, "OnSend");
    chat->sendButton = send;
    chat->lblSendText = TemplateParts::Label(send->ObjectPtr(), "lblSendText");
    chat->lblSendText.Get()->SetText("common.send");
    IconButton(group, "btnEmoji", { -460, -220, 0 }, view, "DisplayEmojiPanel");
    auto emojiObject = TemplateParts::Child(group, "emojiPanel", { 0, -60, 0 });
    // The picker is finished before its object is switched off below. The close button is centred
    // at 140, above the picker's upper edge at 115.
    chat->emojiPanel = ChatTemplates::BuildEmojiPanel(emojiObject);
    TemplateParts::Button(emojiObject, "btnClose", { 280, 140, 0 }, view, "HideEmojiPanel");
    emojiObject->SetActive(false);

    Obj shelf;
    // The patterns hang under root and not under group, so they do not depend on whether the group
    // is shown.
    HiddenShelf(root, shelf);
    chat->cellPrefabs = ShelfRow(shelf, "cellPrefabs", 0);
    chat->selfCellPrefabs = ShelfRow(shelf, "selfCellPrefabs", 1);
    chat->itemMoreTemplate = LoadMoreRow(shelf);
    // A further pattern of variant 0, held by the view itself rather than by Chat.
    view->itemTemp = ShelfRow(shelf, "itemTemp", 0);
    view->chat = chat;
    return chat;
}

// View must derive from ChatView, because BuildChatWidgets takes it as one. The child has to keep
// the name "chatGroup": BuildChatNavigation finds it by that name.
template <typename View>
std::shared_ptr<View> BuildChannelPage(const Obj& parent, const std::string& name, std::optional<IosNativeInput::IOSInputType> nativeType)
{
    auto root = TemplateParts::Child(parent, name);
    auto view = root->AddComponent<View>();
    root->AddComponent<ReportLayout>();
    auto group = TemplateParts::Child(root, "chatGroup");
    // The pointer leads into this function's own parameter, which outlives the call, and the value
    // is copied there.
    BuildChatWidgets(root, group, view, nativeType ? &*nativeType : nullptr);
    return view;
}

void BuildChatNavigation(const Obj& root)
{
    auto nav = root->AddComponent<ChatNavigation>();
    root->AddComponent<ReportLayout>();
    // The bar lays its tabs out rightwards from its origin, across the page's width.
    auto panel = TabPageTemplate::Panel(root, "tabPage", {}, "tabBar", { -PAGE_WIDTH / 2, 300, 0 }, true);
    nav->tabPage = panel;
    // The marks show only for a channel with unseen lines.
    if (auto mark = panel->tab.Get()->tabTemplate.Get()->warning.Get())
        mark->Object()->SetActive(false);
    // The kingdom and alliance pages go under the panel's object; the cross-kingdom page goes
    // under the shelf instead and so is not among the panel's pages at first.
    auto pages = panel->ObjectPtr();

    auto kingdom = BuildChannelPage<ChatKingdomView>(pages, "kingdomView", IosNativeInput::IOSInputType::KINGDOM_CHAT_INPUT);
    // 660 by 64 around a field of 640 by 60 with the same centre leaves 10 at each side and 2
    // above and below.
    auto bg = TemplateParts::Sprite(kingdom->ObjectPtr()->Find("chatGroup"), "inputBG", { -90, -220, 0 }, 660, 64);
    bg->SetSpriteName(std::string(ChatKingdomView::NORMAL_BG));
    kingdom->inputBG = bg;
    // The speaker sits on the left end of the input's background, drawn over the field.
    auto broadcast = IconButton(kingdom->ObjectPtr()->Find("chatGroup"), "btnBroadcast", { -380, -220, 0 }, kingdom, "OnSendBroadcast");
    broadcast->Object()->GetComponent<engine::UISprite>()->SetDepth(1);
    nav->kingdomView = kingdom;

    auto alliance = BuildChannelPage<ChatAllianceView>(pages, "allianceView", IosNativeInput::IOSInputType::ALLIANCE_CHAT_INPUT);
    // The alliance page has two sibling groups, the chat and a tip with a join button. The tip
    // starts hidden, so the chat is what shows until the two are switched.
    alliance->chatGroup = alliance->ObjectPtr()->Find("chatGroup");
    auto tip = TemplateParts::Child(alliance->ObjectPtr(), "tipGroup");
    nav->lblJoinAllianceTips = TemplateParts::Label(tip, "lblJoinAllianceTips", { 0, 60, 0 });
    auto join = TemplateParts::Button(tip, "btnJoin", { 0, -40, 0 }, alliance, "OnJoinAlliance");
    nav->lblJoin = TemplateParts::Label(join->ObjectPtr(), "lblJoin");
    tip->SetActive(false);
    alliance->tipGroup = tip;
    nav->allianceView = alliance;

    Obj shelf;
    HiddenShelf(root, shelf);
    nav->crossViewTemplate = BuildChannelPage<ChatCrossView>(shelf, "crossView", std::nullopt);
    // Added once the views and the hidden template are in place, so the dialog is complete before
    // its mediator is registered.
    root->AddComponent<__RegisterMediator>();
    TemplateParts::CentreOnWindow(root);
}

// The registration and the window list both take the path from here, so the listed window always
// names the registered template.
std::string ChatNavigationPath() { return "Prefabs/UI/Chat/" + std::string(ContentID::CHAT_NAVIGATION); }

}

void ChatTemplates::RegisterChatDialog() { engine::Resources::RegisterTemplate(ChatNavigationPath(), BuildChatNavigation); }

void ChatTemplates::AddTo(PrefabLib& lib) { lib.windows.push_back({ std::string(ContentID::CHAT_NAVIGATION), ChatNavigationPath() }); }

void ChatTemplates::Register()
{
    // Builders that return nothing and need only the root are passed as they are; the others are
    // wrapped to drop their result or to fix an argument.
    engine::Resources::RegisterTemplate(std::string(FrameTemplates::BROADCAST), BuildBroadcast);
    // The type is captured by value because the builder can run after the loop has ended.
    // MessageRowPath appends it, so the two paths end in 0 and 1.
    for (int type : { 0, 1 })
        engine::Resources::RegisterTemplate(MessageRowPath(type), [type](const Obj& root) { BuildMessageRow(root, type); });
    engine::Resources::RegisterTemplate(std::string(EMOJI_PANEL), [](const Obj& root) { BuildEmojiPanel(root); });
    engine::Resources::RegisterTemplate(std::string(BOTTOM_CHAT), [](const Obj& root) { BuildBottomChat(root); });
    engine::Resources::RegisterTemplate(std::string(BOTTOM_CHAT_ROW), BuildBottomChatRow);
    RegisterChatDialog();
}
