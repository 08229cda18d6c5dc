/*
 * Draws one row of the alliance's members or applicants and turns presses into messages for an
 * object higher in the scene. SetData stores the member and the list's mode, then fills the status
 * and buttons and closes the menus. Which buttons and menu entries appear depends on the viewer's
 * rank, read afresh through Me(), and on the member's alliance_pos, where 0 marks an application.
 * The row changes no membership itself: Report sends the operation upwards. Writing a message is
 * the exception, as the row opens that window and sends the text itself.
 */
#include "game/alliance/AllianceMembersItem.h"
#include "core/text/OutsideText.h"
#include "content/LanguageManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceMembersView.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceVO.h"
#include "game/alliance/MarketHelpInfo.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/social/mail/SendMessageVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/TopWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>

namespace {
constexpr std::string_view MENU_OPEN = "alliance_menu_rank_btn";
constexpr std::string_view MENU_CLOSED = "alliance_menu_ranknew_btn";

// A snapshot of the viewing player. The zeros are what Me() gives while no player is loaded, and
// rank 0 passes none of the rank tests for status or menu entries.
struct Viewer {
    int32_t rank { 0 };
    int64_t allianceId { 0 };
    int64_t id { 0 };
};

Viewer Me()
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return {};
    return { player->alliancePos(), player->allianceID(), player->playerId() };
}
}

bool AllianceMembersItem::HasAppointTitle(int64_t pid)
{
    auto alliances = AllianceProxy::Instance();
    // The conditional makes a temporary, and binding it to a const reference keeps it alive to the
    // end of the function.
    const auto& record = alliances ? alliances->alliance : nullptr;
    if (!record || !record->titles)
        return false;
    return std::any_of(record->titles->begin(), record->titles->end(), [pid](const auto& t) { return t.pid == pid; });
}

const engine::MethodTable& AllianceMembersItem::Methods() const
{
    // Built on the first call and shared by the rows after that. A new click method has to be
    // entered here to be found by its name.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceMembersItem>(Component::Methods(),
        { { "OnClickMessage", &AllianceMembersItem::OnClickMessage }, { "OnClickMenu", &AllianceMembersItem::OnClickMenu },
            { "OnClickAppoint", &AllianceMembersItem::OnClickAppoint }, { "OnClickHelp", &AllianceMembersItem::OnClickHelp },
            { "OnClickReinforce", &AllianceMembersItem::OnClickReinforce }, { "OnClickImpeach", &AllianceMembersItem::OnClickImpeach },
            { "OnClickKick", &AllianceMembersItem::OnClickKick }, { "OnClickPromote", &AllianceMembersItem::OnClickPromote },
            { "OnClickDemote", &AllianceMembersItem::OnClickDemote }, { "OnClickTransfer", &AllianceMembersItem::OnClickTransfer },
            { "OnClickAccept", &AllianceMembersItem::OnClickAccept }, { "OnClickReject", &AllianceMembersItem::OnClickReject },
            { "OnClickLordsInfo", &AllianceMembersItem::OnClickLordsInfo }, { "OnClickMars", &AllianceMembersItem::OnClickMars },
            { "OnClickDiplomat", &AllianceMembersItem::OnClickDiplomat }, { "OnClickTutor", &AllianceMembersItem::OnClickTutor },
            { "OnClickHrofficer", &AllianceMembersItem::OnClickHrofficer } });
    return table;
}

void AllianceMembersItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    // The handles are grouped by type because a braced list in a loop needs pointers of a single
    // type. A new widget field belongs in the group of its type.
    for (auto* w : { &lblName, &lblPower, &lblStatus })
        map.Remap(*w);
    for (auto* w : { &statusDot, &menuSprite, &appointSprite, &menuBg, &menuPointer })
        map.Remap(*w);
    map.Remap(portrait);
    for (auto* w : { &btnMessage, &btnMenu, &btnAppoint, &btnHelp, &btnReinforce, &btnImpeach, &menu, &appointMenu, &entryMessage, &entryKick,
             &entryPromote, &entryDemote, &entryTransfer, &entryAccept, &entryReject, &entryLordsInfo, &entryMars, &entryDiplomat, &entryTutor,
             &entryHrofficer })
        map.Remap(*w);
}

void AllianceMembersItem::Report(const std::string& operation, const std::any& arg)
{
    // The operation decides what arg must hold: OnKickAllianceMember carries the shared member,
    // OnAcceptAllianceMember an id and CheckMarket a MarketHelpInfo. The receiver has to unpack
    // exactly that type, so change both ends together.
    if (auto* o = Object())
        o->SendMessageUpwards(operation, arg);
}

void AllianceMembersItem::TranslateLabels()
{
    // Each text goes to a child object named "label". A button that lacks the child or its label
    // component is skipped.
    const std::pair<const engine::Weak<engine::SceneObject>*, std::string_view> labels[] { { &btnHelp, "common.help" },
        { &btnReinforce, "common.reinforce" }, { &btnImpeach, "common.impeach" }, { &entryMessage, "common.message" }, { &entryKick, "common.kick" },
        { &entryPromote, "common.promote" }, { &entryDemote, "common.demote" }, { &entryTransfer, "common.transfer.leadership" },
        { &entryReject, "common.reject" }, { &entryAccept, "common.accept" }, { &entryLordsInfo, "common.userinfo" },
        { &entryMars, "common.alliance.mars" }, { &entryDiplomat, "common.alliance.diplomat" }, { &entryTutor, "common.alliance.tutor" },
        { &entryHrofficer, "common.alliance.hrofficer" } };
    for (const auto& [object, key] : labels)
        if (auto o = object->Get())
            if (auto child = o->Find("label"))
                if (auto label = child->GetComponent<engine::UILabel>())
                    label->SetText(ZR::Translate(key));
}

void AllianceMembersItem::SetData(const Member& vo, int32_t mode)
{
    member = vo;
    type = mode;
    // The labels do not depend on the member, so they are set even when it is null. The rest of
    // the row then keeps its old look, but the click methods find no member and report nothing.
    TranslateLabels();
    if (!member)
        return;
    ViewEvents::SetText(lblName, member->name);
    ViewEvents::SetText(lblPower, ZR::Translate("common.power") + ": " + ExtraMethods::FormatWithComma(member->power));
    // The weak handle lets a late texture be dropped once the widget is gone, and a null one
    // leaves the picture as it is.
    engine::Weak<engine::UITexture> target = portrait;
    PlayerProxy::loadIconTexture(member->avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    FillStatus();
    FillButtons();
    // A row filled anew may still have a menu open from the member it showed before.
    HideMenus();
}

// Needs a member: SetData returns before this call when there is none.
void AllianceMembersItem::FillStatus()
{
    const auto me = Me();
    // Only viewers of rank 2 and above see the status, and only for members of their own alliance.
    const bool shown = me.rank >= 2 && member->alliance_id == me.allianceId;
    ViewEvents::SetActive(lblStatus, shown);
    ViewEvents::SetActive(statusDot, shown);
    if (!shown)
        return;
    auto label = lblStatus.Get();
    auto dot = statusDot.Get();
    const bool online = member->online_flag == 1;
    const auto textColor = online ? ColorConstants::COST_GREEN_COLOR_TINT : ColorConstants::BLUE_COLOR_TIME;
    const auto dotColor = online ? ColorConstants::COST_GREEN_COLOR_TINT : ColorConstants::DARK_RED_COLOR;
    if (label) {
        // The text is set before the dot is placed, because the dot's position below depends on
        // the width of the new text.
        label->SetText(online ? ZR::Translate("common.online") : Utils::FormatTime(member->last_update));
        label->SetColor(textColor);
    }
    if (dot) {
        dot->SetColor(dotColor);
        if (label && label->Object() && dot->Object()) {
            // The dot sits one gap beyond the width of the text. For a label at x 100 that is 60
            // wide, the dot lands at 40 minus STATUS_DOT_GAP, or at 70 minus the gap in a
            // right-to-left language.
            const auto at = label->Object()->LocalPosition();
            // A right-to-left label is laid out about its middle.
            const float width = static_cast<float>(label->Width()) * (LanguageManager::isGameLangRTL() ? 0.5f : 1.0f);
            dot->Object()->SetLocalPosition({ at.x - STATUS_DOT_GAP - width, at.y, at.z });
        }
    }
}

void AllianceMembersItem::FillButtons()
{
    // With everything off first, each branch below needs to switch on only its own buttons, and a
    // reused row keeps none of its earlier ones.
    for (const auto& b : { btnMessage, btnMenu, btnAppoint, btnHelp, btnReinforce, btnImpeach })
        ViewEvents::SetActive(b, false);
    const auto me = Me();
    // The player's own row gets no buttons. The rank test is needed because an application's id is
    // not a player's id and could happen to equal it.
    if (member->id == me.id && member->alliance_pos > 0)
        return;
    if (member->alliance_id != me.allianceId) {
        ViewEvents::SetActive(btnMessage, true);
        return;
    }
    // In the two support modes the row offers a single button whatever the viewer's rank, so these
    // tests come before the rank tests.
    if (type == AllianceMembersView::TYPE_RES_SUPPORT) {
        ViewEvents::SetActive(btnHelp, true);
        return;
    }
    if (type == AllianceMembersView::TYPE_TROOP_SUPPORT) {
        ViewEvents::SetActive(btnReinforce, true);
        return;
    }
    const bool leaderRow = member->alliance_pos == 5;
    // Below MANAGER_POSITION the viewer can only write, from there up to rank 4 the menu opens,
    // and rank 5 can also appoint, though not an applicant. Impeaching is offered to viewers below
    // rank 5, and just on the row of a rank 5 member.
    if (me.rank < AllianceProxy::MANAGER_POSITION) {
        ViewEvents::SetActive(btnMessage, true);
        ViewEvents::SetActive(btnImpeach, leaderRow);
    } else if (me.rank < 5) {
        ViewEvents::SetActive(btnMenu, true);
        ViewEvents::SetActive(btnImpeach, leaderRow);
    } else {
        ViewEvents::SetActive(btnMenu, true);
        ViewEvents::SetActive(btnAppoint, member->alliance_pos > 0);
    }
    RefreshAppointStatus();
}

void AllianceMembersItem::RefreshAppointStatus()
{
    auto sprite = appointSprite.Get();
    // OnClickAppoint makes the same HasAppointTitle test, so the picture matches what a press will
    // do.
    if (sprite && member)
        sprite->SetSpriteName(HasAppointTitle(member->id) ? "ico_cancel_title" : "ico_appoint_title");
}

std::vector<AllianceMembersItem::Entry> AllianceMembersItem::MenuEntries(int32_t viewerRank) const
{
    if (!member)
        return {};
    const int32_t r = member->alliance_pos;
    // An application offers the same four entries to any viewer rank passed in.
    if (r == 0)
        return { Entry::Message, Entry::Accept, Entry::Reject, Entry::LordsInfo };
    // The order in which entries are added is the order in which OnClickMenu places them. A rank 4
    // viewer gets Message, Kick, Promote and Demote for a rank 2 member, but Message, Kick and
    // Demote for a rank 3 one.
    std::vector<Entry> out { Entry::Message };
    if ((viewerRank == 4 && r <= 3) || (viewerRank == 5 && r <= 4))
        out.push_back(Entry::Kick);
    // The member must stand at least two ranks below the viewer, so one step up still leaves them
    // lower: rank 4 may promote ranks 1 and 2, but not 3.
    if ((viewerRank == 3 && r == 1) || (viewerRank == 4 && r <= 2) || (viewerRank == 5 && r <= 3))
        out.push_back(Entry::Promote);
    // Rank 1 is left out because the only value below it, 0, stands for an application.
    if ((viewerRank == 3 && r == 2) || (viewerRank == 4 && r >= 2 && r <= 3) || (viewerRank == 5 && r >= 2 && r <= 4))
        out.push_back(Entry::Demote);
    if (viewerRank == 5)
        out.push_back(Entry::Transfer);
    return out;
}

void AllianceMembersItem::HideMenus()
{
    // Closes this row's menus only. For the other rows the click methods send "hideAllMemberMenus"
    // upwards.
    ViewEvents::SetActive(menu, false);
    ViewEvents::SetActive(appointMenu, false);
    if (auto sprite = menuSprite.Get())
        sprite->SetSpriteName(std::string(MENU_CLOSED));
}

void AllianceMembersItem::OnClickMenu()
{
    auto panel = menu.Get();
    if (!panel || !member)
        return;
    // A second press on the menu button closes the open menu.
    if (panel->ActiveSelf()) {
        HideMenus();
        return;
    }
    // Sent before the panel opens, so that a receiver which closes the menus does not close the
    // one just asked for.
    Report("hideAllMemberMenus");
    const std::array<std::pair<Entry, engine::Weak<engine::SceneObject>>, 8> all { { { Entry::Message, entryMessage }, { Entry::Kick, entryKick },
        { Entry::Promote, entryPromote }, { Entry::Demote, entryDemote }, { Entry::Transfer, entryTransfer }, { Entry::Accept, entryAccept },
        { Entry::Reject, entryReject }, { Entry::LordsInfo, entryLordsInfo } } };
    const auto shown = MenuEntries(Me().rank);
    // Entries from an earlier opening may still be on, and the set changes with the member and the
    // viewer's rank.
    for (const auto& [entry, object] : all)
        ViewEvents::SetActive(object, false);
    // y moves on only after an entry that has an object, so a missing one leaves no gap. Three
    // entries stand at 0, ENTRY_SPACE and twice ENTRY_SPACE.
    float y = 0;
    for (auto entry : shown)
        for (const auto& [e, object] : all)
            if (e == entry)
                if (auto o = object.Get()) {
                    o->SetActive(true);
                    o->SetLocalPosition({ 0, y, 0 });
                    y += ENTRY_SPACE;
                }
    if (auto bg = menuBg.Get())
        bg->SetDimensions(bg->Width(), static_cast<int>(member->alliance_pos == 0 ? 4 * ENTRY_SPACE : ENTRY_SPACE * static_cast<float>(shown.size())));
    panel->SetActive(true);
    if (auto sprite = menuSprite.Get())
        sprite->SetSpriteName(std::string(MENU_OPEN));
}

void AllianceMembersItem::OnClickAppoint()
{
    if (!member)
        return;
    // A member who holds a title gets no menu: the press asks at once for the title to be taken
    // away.
    if (HasAppointTitle(member->id)) {
        Report("hideAllMemberMenus");
        Report("OnCancelAppoint", member);
        return;
    }
    auto panel = appointMenu.Get();
    if (!panel)
        return;
    if (panel->ActiveSelf()) {
        HideMenus();
        return;
    }
    // As in OnClickMenu, the other menus are told to close before this one opens.
    Report("hideAllMemberMenus");
    panel->SetActive(true);
}

// Shared by the four title entries, which differ only in the operation they send. The request goes
// up first and the menus close afterwards, even when there is no member.
void AllianceMembersItem::Appoint(const std::string& operation)
{
    if (member)
        Report(operation, member);
    Report("hideAllMemberMenus");
    HideMenus();
}

void AllianceMembersItem::OnClickMars() { Appoint("OnAppointMars"); }
void AllianceMembersItem::OnClickDiplomat() { Appoint("OnAppointDiplomat"); }
void AllianceMembersItem::OnClickTutor() { Appoint("OnAppointTutor"); }
void AllianceMembersItem::OnClickHrofficer() { Appoint("OnAppointHrofficer"); }

void AllianceMembersItem::OnClickMessage()
{
    // The menus close first, so this happens even if the message window cannot be opened.
    HideMenus();
    auto top = TopWindow::instance.Get();
    if (!member || !top)
        return;
    // An application's id is not the applicant's.
    const auto to = static_cast<int32_t>(member->alliance_pos == 0 ? member->player_id : member->id);
    // The callback keeps a copy of the receiver's id rather than the row. The row may show another
    // member by the time the text is sent, and the message still reaches the one chosen here.
    top->Show(std::string(ContentID::SEND_MESSAGE),
        std::any(ZRView::SendMessageVO(ZR::Translate("common.sendmessage", { { "playername", member->name.Markup() } }), [to](const std::string& text) {
            if (auto net = NetProxy::Instance())
                net->OnSendMessage(to, text, true);
        })));
}

void AllianceMembersItem::OnClickHelp()
{
    if (!member)
        return;
    auto city = CityProxy::Instance();
    // Sending resources needs a market in the player's own city. A city that is not loaded is
    // treated like one without a market and brings up the same alert.
    if (!city || !city->City.FindBuildingByType(static_cast<int32_t>(BuildingConstants::MARKET))) {
        ZRAlert::Show(ZR::Translate("alert.warning.no.market"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", 1);
        return;
    }
    MarketHelpInfo info;
    info.PlayerID = static_cast<int32_t>(member->id);
    info.name = member->name;
    Report("CheckMarket", info);
}

void AllianceMembersItem::OnClickReinforce()
{
    if (member)
        Report("OpenReinforce", member->id);
}

void AllianceMembersItem::OnClickImpeach()
{
    // Only last_update is sent, without saying whose it is: FillButtons shows this button solely
    // on a rank 5 member's row.
    if (member)
        Report("ShowImpeachAlert", member->last_update);
}

void AllianceMembersItem::OnClickKick()
{
    // The receiver gets the shared member itself. The row looks the same afterwards until SetData
    // fills it again.
    if (member)
        Report("OnKickAllianceMember", member);
    HideMenus();
}

void AllianceMembersItem::OnClickPromote()
{
    if (member)
        Report("OnPromoteAllianceMember", member);
    HideMenus();
}

void AllianceMembersItem::OnClickDemote()
{
    if (member)
        Report("OnDemoteAllianceMember", member);
    HideMenus();
}

void AllianceMembersItem::OnClickTransfer()
{
    // MenuEntries offers this to a rank 5 viewer alone, and the viewer's own row has no menu
    // button, so the member is someone else.
    if (member)
        Report("OnTransferAllianceMember", member);
    HideMenus();
}

void AllianceMembersItem::OnClickAccept()
{
    // On an application this is the id of the application, not of the applicant; OnClickReject
    // sends the same one.
    if (member)
        Report("OnAcceptAllianceMember", member->id);
    HideMenus();
}

void AllianceMembersItem::OnClickReject()
{
    if (member)
        Report("OnRejectAllianceMember", member->id);
    HideMenus();
}

void AllianceMembersItem::OnClickLordsInfo()
{
    // This entry appears only on applications, where player_id, not id, names the person whose
    // details are wanted.
    if (member)
        Report("OnLordsInfoAllianceMember", member->player_id);
    HideMenus();
}
