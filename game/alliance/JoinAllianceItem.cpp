/*
 * Fills one row of the alliance join list and reports its taps. The list view hands SetData an
 * alliance wrapped in std::any; the row keeps a copy in vo and writes badge, labels and button
 * from it. OnClickItem and OnJoin later pass that same copy to the two callbacks the view has set,
 * so the row itself sends no request.
 */
#include "game/alliance/JoinAllianceItem.h"
#include "content/LanguageManager.h"
#include "core/text/TextCompose.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/alliance/AllianceProxy.h"

const engine::MethodTable& JoinAllianceItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<JoinAllianceItem>(
        ViewListItem::Methods(), { { "OnClickItem", &JoinAllianceItem::OnClickItem }, { "OnJoin", &JoinAllianceItem::OnJoin } });
    return table;
}

std::string JoinAllianceItem::JoinText(const ZRServer::AllianceInfoVO& alliance)
{
    auto alliances = AllianceProxy::Instance();
    // The dictionary is keyed by the alliance id as decimal text. A pending application wins over
    // need_check, so an alliance applied to reads cancel even when need_check is 1.
    if (alliances && alliances->AppliedDictionary().count(std::to_string(alliance.id)))
        return ZR::Translate("common.cancel");
    return ZR::Translate(alliance.need_check == 1 ? "common.apply" : "common.join");
}

void JoinAllianceItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    const auto* alliance = std::any_cast<ZRServer::AllianceInfoVO>(&value);
    // A value of another type leaves vo and the labels as they were.
    if (!alliance)
        return;
    vo = *alliance;
    const auto set = [](const engine::Weak<engine::UILabel>& label, const std::string& text) {
        if (auto l = label.Get())
            l->SetText(text);
    };
    if (auto b = badge.Get())
        b->SetBadge(ZRClient::AllianceBadgeVO(vo.icon));
    // The alliance's own words, as its members typed them.
    set(lblName, Utils::AddBrackets(ZR::OutsideText(vo.tag), ZR::OutsideText(vo.name)));
    set(lblLeader, ZR::Translate("alliance.leader") + ": " + ZR::OutsideText(vo.leader_name));
    set(lblPower, ZR::FormatN0(vo.alliance_power));
    set(lblMember, ZR::FormatN0(static_cast<int64_t>(vo.member_count)) + "/" + std::to_string(AllianceProxy::getMaxMemberCount(vo.max_member_count)));
    set(lblLanguage, LanguageManager::GetLangName(vo.language));
    set(lblJoin, JoinText(vo));
    // A player already in an alliance gets no join button; without the proxy the button stays
    // shown.
    auto alliances = AllianceProxy::Instance();
    if (auto button = btnJoin.Get())
        button->SetActive(!(alliances && alliances->HasAlliance()));
}

void JoinAllianceItem::OnClickItem()
{
    if (OnClickRow)
        OnClickRow(vo);
}

void JoinAllianceItem::OnJoin()
{
    if (OnClickJoin)
        OnClickJoin(vo);
}

void JoinAllianceItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(badge);
    map.Remap(lblName);
    map.Remap(lblLeader);
    map.Remap(lblPower);
    map.Remap(lblMember);
    map.Remap(lblLanguage);
    map.Remap(lblJoin);
    map.Remap(btnJoin);
}
