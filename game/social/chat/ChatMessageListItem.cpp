/*
 * Shows one chat or private mail line as a list row and handles taps on its bubble, links, head
 * icon and translation icon. SetData accepts either kind, keeps it in chatVO or vo and shares it
 * as Itranslator, which the translation and height code use without knowing the kind. Text reaches
 * the label through LineMarkup, and a tapped link comes back through OnClickLink. Rally links may
 * need a fresh rally list from the server before a window opens. Actions that concern the whole
 * list are sent up the object tree as named messages.
 */
#include "game/social/chat/ChatMessageListItem.h"
#include "core/text/SplitText.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/text/ChatText.h"
#include "core/text/TextChecks.h"
#include "core/utils/IdText.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UICamera.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/CHAT_TYPE.h"
#include "game/social/chat/ChatLineMarkup.h"
#include "game/social/chat/ChatVO.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/social/chat/TranslationIcon.h"
#include "game/social/mail/PrivateContent.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "net/records/WarRecords.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterProxy.h"
#include <cmath>
#include <vector>

namespace {

constexpr float BUBBLE_PADDING = 20;
constexpr float ICON_GAP = 36;
constexpr float ONE_LINE_HEIGHT = 70;
constexpr float ROW_PADDING = 70;

// Copies the pieces into strings of their own, since they are handed to windows and must not
// depend on the text they were cut from.
std::vector<std::string> Split(std::string_view text, char at)
{
    const auto pieces = ZR::SplitView(text, at);
    return { pieces.begin(), pieces.end() };
}

engine::Color Hex(std::string_view hex)
{
    engine::Color c = engine::Color::White();
    engine::TextMeasurer::ParseColor(hex, c);
    return c;
}

void Toast()
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(ChatMessageListItem::REPORT_CONTENT_TYPE_NOTEXIST), std::string(ChatMessageListItem::TOAST_ICON), 0);
}

void ShowWindow(std::string_view window, std::string_view content, std::any data)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(window), std::string(content), std::move(data), std::string(WindowStyle::POP_BIG_WINDOW));
}

// Borrowed from the reply AllianceProxy hands out, so callers read it at once and ask again after
// a refresh. Null means no reply or one without a list; an empty list is not null.
const std::vector<ZRServer::RallyAttackVO>* RallyAttacks()
{
    auto alliance = AllianceProxy::Instance();
    const auto& reply = alliance ? alliance->RallyListResponse() : nullptr;
    return reply && reply->rally_attack ? &*reply->rally_attack : nullptr;
}

// Compares the id alone. OpenRally is stricter and also wants the start and end times to match.
bool HasTarget(int64_t target)
{
    const auto* attacks = RallyAttacks();
    if (!attacks)
        return false;
    for (const auto& attack : *attacks)
        if (attack.d_obj_id == target)
            return true;
    return false;
}

}

const engine::MethodTable& ChatMessageListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChatMessageListItem>(ViewListItem::Methods(), {
        { "ClickChatBg", &ChatMessageListItem::ClickChatBg },
        { "ClickHeadIcon", &ChatMessageListItem::ClickHeadIcon },
        { "OnClickTranslation", &ChatMessageListItem::OnClickTranslation },
    });
    return t;
}

void ChatMessageListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico_player);
    map.Remap(chatBg);
    map.Remap(chatarrow);
    map.Remap(lblContent);
    map.Remap(lblTime);
    map.Remap(Tooltip);
    map.Remap(lblName);
    map.Remap(_translationIcon);
}

void ChatMessageListItem::SetData(const std::any& value)
{
    data = value;
    auto menu = Tooltip.Get();
    auto icon = _translationIcon.Get();
    // The pointer form of any_cast gives null on another type instead of throwing. The value must
    // hold exactly this shared_ptr type to be taken as chat.
    if (const auto* chat = std::any_cast<std::shared_ptr<ZRView::ChatVO>>(&value); chat && *chat) {
        chatVO = *chat;
        // Just one of chatVO and vo may be set: link rules, head taps and translation requests
        // tell the kind of row by which one is there.
        vo.reset();
        Itranslator = chatVO;
        // The icon gets its data before UpdateChatUI, which may refresh it.
        if (icon)
            icon->SetData(Itranslator);
        UpdateChatUI();
        if (menu)
            menu->Init(chatVO);
        return;
    }
    chatVO.reset();
    const auto* mail = std::any_cast<std::shared_ptr<ZRClient::PrivateContent>>(&value);
    // Data of an unknown type or a null mail becomes an empty PrivateContent, so vo is not null on
    // this path.
    vo = mail && *mail ? *mail : std::make_shared<ZRClient::PrivateContent>();
    Itranslator = vo;
    if (icon)
        icon->SetData(Itranslator);
    UpdatePrivateUI();
    if (menu)
        menu->Init(vo);
}

void ChatMessageListItem::UpdateChatUI()
{
    if (!chatVO)
        return;
    if (auto icon = _translationIcon.Get()) {
        // The player's own lines and system lines offer no translation.
        if (chatVO->isSelf() || chatVO->isSystem()) {
            if (auto* o = icon->Object())
                o->SetActive(false);
        } else {
            icon->RefreshUI();
        }
    }
    UpdateChatBG();
    if (auto name = lblName.Get())
        name->SetText(chatVO->chatTitle);
    UpdateUI(chatVO->playerAvatar(), chatVO->chatMSG(), Utils::FormatTime(chatVO->time));
}

void ChatMessageListItem::UpdateChatBG()
{
    if (!chatVO)
        return;
    // The dark colour takes precedence: a system, broadcast or custom line keeps it even when it
    // is also a cross line.
    const bool dark = chatVO->isSystem() || chatVO->isBroadcast || chatVO->isCustom;
    const engine::Color color = Hex(dark ? "995A4B" : chatVO->isCross() ? "e8ac90" : "ACA68C");
    if (auto bg = chatBg.Get())
        bg->SetColor(color);
    if (auto arrow = chatarrow.Get())
        arrow->SetColor(color);
}

void ChatMessageListItem::UpdatePrivateUI()
{
    if (!vo)
        return;
    if (auto icon = _translationIcon.Get())
        icon->RefreshUI();
    if (auto name = lblName.Get())
        name->SetText("");
    UpdateUI(vo->playerAvatar(), vo->ContentDetails(), vo->formatTime());
}

void ChatMessageListItem::UpdateUI(int32_t playerAvatar, const ZR::OutsideText& content, const std::string& formatTime)
{
    // Held weakly for the callback, so a texture that arrives after the widget is gone is dropped.
    // A null texture leaves the old picture in place.
    engine::Weak<engine::UITexture> avatar = ico_player;
    PlayerProxy::loadIconTexture(playerAvatar, this, [avatar](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = avatar.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    UpdateText(content);
    if (auto time = lblTime.Get())
        time->SetText(formatTime);
}

void ChatMessageListItem::UpdateText(const ZR::OutsideText& content)
{
    auto label = lblContent.Get();
    if (!label)
        return;
    const std::string linked = LineMarkup(content);
    if (LanguageManager::isGameLangRTL()) {
        // The text is converted by hand below, so the label's own conversion is off while it is
        // set and comes back on afterwards; otherwise the line would be converted twice.
        label->SetRtlConvert(false);
        label->SetText(std::string(TEXT_COLOR) + ZRRTL::MultilineConvert(label, linked, label->Width(), nullptr, 2, !Utils::IsRTL(linked)));
        label->SetRtlConvert(true);
    } else {
        label->SetText(std::string(TEXT_COLOR) + linked + "[-]");
    }
    auto bg = chatBg.Get();
    if (!bg)
        return;
    // Has to follow SetText, as the label's height depends on its text: a label 100 high gives a
    // bubble 120 high.
    bg->SetHeight(label->Height() + static_cast<int>(BUBBLE_PADDING));
    auto icon = _translationIcon.Get();
    auto* iconObject = icon ? icon->Object() : nullptr;
    auto* bgObject = bg->Object();
    auto* labelObject = label->Object();
    if (!iconObject || !bgObject || !labelObject)
        return;
    auto at = iconObject->LocalPosition();
    // Puts the icon beside the bubble: at x 0 and a width of 400 it lands at 0 + 200 + 36 = 236.
    at.x = bgObject->LocalPosition().x + static_cast<float>(bg->Width() / 2) + ICON_GAP;
    at.y = labelObject->LocalPosition().y - static_cast<float>(label->Height() / 2);
    iconObject->SetLocalPosition(at);
}

// False for private mail, where chatVO is null, so a share line there prints as plain text.
bool ChatMessageListItem::ShareLinks() const { return chatVO && chatVO->chatType == static_cast<int32_t>(CHAT_TYPE::ALLIANCE); }

std::string ChatMessageListItem::LineMarkup(const ZR::OutsideText& content) const { return ChatLineMarkup::Compose(content, ShareLinks()); }

void ChatMessageListItem::ClickChatBg()
{
    auto label = lblContent.Get();
    if (!label)
        return;
    OnClickLink(label->GetUrlAtPosition(engine::UICamera::LastWorldPosition()));
}

void ChatMessageListItem::OnClickLink(const std::string& target)
{
    // No link under the tap: it counts as a tap on the bubble and opens the menu, if the line
    // allows one and it is not already shown.
    if (target.empty()) {
        auto menu = Tooltip.Get();
        if (menu && Itranslator && Itranslator->canshowTips() && !menu->IsShown())
            menu->Show();
        return;
    }
    // Comes first because a coordinate link is used up here even when its place is refused.
    if (ChatLineMarkup::OpenCoordLink(target))
        return;
    // Share links are made again by this row only on the alliance channel, in their exact
    // form; a label holds no other link.
    if (!ChatLineMarkup::IsShareTarget(target) || !ShareLinks())
        return;
    const auto pieces = Split(target, '*');
    // The second piece is the kind of share: "15*7*1" gives 7 and opens a report.
    const auto kind = pieces.size() > 1 ? ParseIntText<int32_t>(pieces[1]) : std::nullopt;
    if (!kind)
        return;
    if (*kind == 7 || *kind == 26) {
        // The pieces travel in a std::any as a vector of strings, so the reader has to cast to
        // that exact type.
        ShowWindow(WindowID::REPORT_DIALOG, "reportcontent", pieces);
    } else if (*kind == 4) {
        ShowWindow(WindowID::SCOUT_DIALOG, "scoutcontent", pieces);
    } else if (*kind == RALLY_LINK) {
        if (!RallyAttacks())
            return;
        const auto parts = Split(pieces[0], '|');
        if (parts.size() < 3) {
            Toast();
            return;
        }
        // IsShareTarget only establishes that the parts are decimal. Each is parsed here into its
        // own type, and one that yields no number ends the tap without a toast.
        const auto id = ParseIntText<int64_t>(parts[0]);
        const auto start = ParseIntText<int32_t>(parts[1]);
        const auto end = ParseIntText<int32_t>(parts[2]);
        if (!id || !start || !end)
            return;
        // A rally already in the held list opens at once; otherwise the list is requested and
        // searched again when the reply comes.
        if (HasTarget(*id)) {
            OpenRally(*id, *start, *end);
            return;
        }
        auto net = NetProxy::Instance();
        if (!net)
            return;
        // The row may be gone by the time the reply arrives, so it is held weakly, and the numbers
        // are captured by value. The toast needs no row, so it appears either way.
        const engine::Weak<ChatMessageListItem> self = std::static_pointer_cast<ChatMessageListItem>(shared_from_this());
        net->OnGetHallofwarRallyList([self, id = *id, start = *start, end = *end] {
            if (!HasTarget(id)) {
                Toast();
                return;
            }
            if (auto row = self.Get())
                row->OpenRally(id, start, end);
        });
    }
}

// Looks the rally up again and wants id, start and end to agree. For "3|100|200", an entry with id
// 3 but other times is passed over, and if no entry fits, the player gets the toast.
void ChatMessageListItem::OpenRally(int64_t target, int32_t start, int32_t end)
{
    if (const auto* attacks = RallyAttacks()) {
        for (const auto& attack : *attacks) {
            if (attack.d_obj_id != target || attack.a_rally_start != start || attack.a_rally_end != end)
                continue;
            auto item = std::make_shared<AllianceWarAttackItemVO>();
            item->Seed(attack);
            ShowWindow(WindowID::ALLIANCEWARRALLYVIEW_DIALOG, ContentID::ALLIANCEWARRALLYVIEW_CONTENT, item);
            return;
        }
    }
    Toast();
}

void ChatMessageListItem::ClickHeadIcon()
{
    auto* o = Object();
    if (!o)
        return;
    // Chat and mail rows send different messages, each with its own id accessor. The player's own
    // head does nothing in either, nor does that of a system line.
    if (chatVO) {
        if (!chatVO->isSelf() && !chatVO->isSystem())
            o->SendMessageUpwards("ClickHead", chatVO->player_id);
    } else if (vo && !vo->isSelf()) {
        o->SendMessageUpwards("ClickChatMsgHead", vo->playerid());
    }
}

// The first tap asks for a translation; once there is one, further taps switch between it and the
// source text without a new request.
void ChatMessageListItem::OnClickTranslation()
{
    // Taps are dropped while a request is running, so one line does not ask twice.
    if (!Itranslator || Itranslator->isTranslating())
        return;
    auto* o = Object();
    if (Itranslator->hasTranslation()) {
        Itranslator->isShowTranslation(!Itranslator->isShowTranslation());
        UpdateText(Itranslator->isShowTranslation() ? Itranslator->translation_msg() : Itranslator->source_msg());
        if (auto icon = _translationIcon.Get())
            icon->UpdateTranslationState();
        // The two texts can differ in height, so the list above is told to lay its rows out again.
        if (o)
            o->SendMessageUpwards("UpdateMessageHeight");
        return;
    }
    // Set before the request goes up, which blocks repeated taps. It is not cleared in this
    // method, so the handling of the request has to do that.
    Itranslator->isTranslating(true);
    if (auto icon = _translationIcon.Get())
        icon->PlayAnimation();
    std::vector<std::string> args;
    if (chatVO)
        args = { chatVO->source_msg().Raw(), std::to_string(chatVO->chatType), chatVO->md5Key(), chatVO->from_lang() };
    else if (vo)
        args = { vo->source_msg().Raw(), std::to_string(vo->id), vo->from_lang() };
    if (o)
        o->SendMessageUpwards("ClickTranslation", args);
}

// Returns the height for the text now shown, source or translation. Each is measured once and
// stored on the data object, where 0 means not yet measured, so whoever changes a text must set
// its height back to 0.
float ChatMessageListItem::GetItemHeight(const std::shared_ptr<ITranslator>& translatorvo)
{
    if (!translatorvo)
        return MIN_ROW_HEIGHT;
    if (translatorvo->isShowTranslation()) {
        if (translatorvo->itemtranslationheight() == 0)
            translatorvo->itemtranslationheight(GetHeight(translatorvo->translation_msg()));
        return translatorvo->itemtranslationheight();
    }
    if (translatorvo->itemheight() == 0)
        translatorvo->itemheight(GetHeight(translatorvo->source_msg()));
    return translatorvo->itemheight();
}

// Measures with the row's own label: the text is put in, the height read and the former text
// restored, so the row looks unchanged afterwards.
float ChatMessageListItem::GetHeight(const ZR::OutsideText& content)
{
    auto label = lblContent.Get();
    if (!label)
        return MIN_ROW_HEIGHT;
    const std::string previous = label->Text();
    label->SetText(LineMarkup(content));
    const float height = static_cast<float>(label->Height());
    label->SetText(previous);
    // A label below 70 counts as a single line and gets the minimum height; one of 100 gives a row
    // of 100 + 70 = 170.
    return height < ONE_LINE_HEIGHT ? MIN_ROW_HEIGHT : height + ROW_PADDING;
}
