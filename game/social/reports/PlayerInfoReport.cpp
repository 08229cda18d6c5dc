/*
 * Fills one side's block of a battle report, attacker or defender. SetData writes the names and
 * figures at once and starts the avatar and talent icon loads, which may finish later. Boost and
 * talent icons gather in the shared map icoDic; after LIST_DELAY, delayLoadItem copies them into
 * datas and reloads the list, which reads its rows from there. Each fill gets a new icon map and a
 * new fill number, which keeps late results of an earlier fill out of the current one.
 */
#include "game/social/reports/PlayerInfoReport.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/dragon/DragonReportItem.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/reports/ReportBoostItem.h"
#include "game/war/ThroneTitleIco.h"
#include "game/war/ThroneVO.h"
#include "ui/list/IListItem.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"

namespace {

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// Formats a figure with thousands separators.
std::string Comma(int32_t value) { return ExtraMethods::FormatWithComma(value); }

}

const engine::MethodTable& PlayerInfoReport::Methods() const
{
    // Built once, on the first call. Invoke finds delayLoadItem through the name given here, so
    // renaming the method means changing this entry and the strings in SetData too.
    static const engine::MethodTable table = engine::MethodTable::Of<PlayerInfoReport>(
        Component::Methods(), { { "delayLoadItem", &PlayerInfoReport::delayLoadItem }, { "ClickThroneIcon", &PlayerInfoReport::ClickThroneIcon } });
    return table;
}

void PlayerInfoReport::Awake()
{
    Text(lblTroops, ZR::Translate("dialogs.report.troops.title"));
    Text(lblKilled, ZR::Translate("dialogs.report.killed.title"));
    Text(lblWounded, ZR::Translate("dialogs.report.wounded.title"));
    Text(lblSurvived, ZR::Translate("dialogs.report.survived.title"));
    Text(lblTrap, ZR::Translate("dialogs.report.trap.title"));
    Text(lblTroopBoost, ZR::Translate("dialogs.report.boost.title"));
    Text(lblTroopsLost, ZR::Translate("dialogs.report.trooplost.title"));
    // The badge stays hidden until SetBadge is called with visible set.
    SetBadge(false, {});
    std::weak_ptr<PlayerInfoReport> weak = std::static_pointer_cast<PlayerInfoReport>(shared_from_this());
    // Subscribes only once, even if Awake runs again; the weak pointer lets the link outlive this
    // block.
    if (auto link = linkCoord.Get(); link && m_linkSubscription < 0)
        m_linkSubscription = link->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
            if (auto self = weak.lock())
                self->LinkHandler(x, y, kingdom);
        });
    if (auto list = listView.Get()) {
        list->Init();
        list->AskRowsOf(weak);
    }
}

void PlayerInfoReport::SetData(const std::shared_ptr<const ZRClient::ReportContent>& value, bool attacker, PvPReportTypeConstants type)
{
    report = value;
    isAttacker = attacker;
    // delayLoadItem only appends to datas, so the icons of the previous fill must go here.
    datas.clear();
    // A new map: talent icons still loading for an earlier fill land in the old one.
    icoDic = std::make_shared<ZRClient::ReportContent::IconMap>();
    // Cleared on every fill; otherwise the hidden figures of one report would carry over to the
    // next.
    nodisplayStr.reset();
    if (!report)
        return;
    const auto& r = *report;
    // Marks this fill for the avatar callback. If report A is fill 1 and report B becomes fill 2
    // before A's avatar arrives, the callback compares 2 with 1 and drops the picture.
    const uint64_t fill = ++m_fill;
    std::weak_ptr<PlayerInfoReport> weak = std::static_pointer_cast<PlayerInfoReport>(shared_from_this());
    const auto avatar = [&](int32_t id) {
        PlayerProxy::loadIconTexture(id, this, [weak, fill](std::shared_ptr<engine::Texture> texture) {
            auto self = weak.lock();
            if (self && !self->IsDestroyed() && self->m_fill == fill && texture)
                self->Picture(std::move(texture));
        });
    };
    const auto& avatars = r.GetPlayerAvatars(attacker);
    // A side without avatars falls back to icon id 0.
    const int32_t firstAvatar = avatars.empty() ? 0 : avatars.front();
    int32_t dragonType = 0, dragonLevel = 0, throne = 0;
    if (attacker) {
        Text(lblTitle, ZR::Translate("dialgos.report.attacker.title"));
        avatar(firstAvatar);
        Text(lblName, r.attackername().Markup());
        if (auto link = linkCoord.Get())
            link->SetLinkText(r.aCityX(), r.aCityY(), -1);
        Text(lblPower, ZR::Translate("common.power") + ": " + Comma(r.aLostPower()));
        dragonType = r.aDragonType();
        dragonLevel = r.aDragonLevel();
        // The order must match Figures: total, wounded, killed, survived, traps lost, troops lost.
        // All six are plain strings, so the compiler won't notice a swap.
        Figures({ Comma(r.totalATroops()), Comma(r.woundedATroops()), Comma(r.killedATroops()), Comma(r.survivedATroops()), Comma(r.lostATraps()),
            Comma(r.lostATroops()) });
        Icon("troopAttackBoostA", r.troopAttackBoostA());
        Icon("troopDefenseBoostA", r.troopDefenseBoostA());
        // The talents get the shared map itself, so an icon loaded later still has a valid place
        // to go.
        r.dragonAttackTalents(icoDic, this);
        throne = r.attack_throne_title_type();
    } else {
        Text(lblTitle, ZR::Translate("dialogs.report.defender.title"));
        Text(lblName, r.defendername().Markup());
        // A campsite has no player's face, so the map's own picture is set directly instead of
        // loading an avatar.
        if (r.IsCampsite())
            Picture(MapProxy::MapCampsiteIco());
        else if (r.IsAllianceCampsite())
            Picture(MapProxy::MapAllianceCampsiteIco());
        else
            avatar(firstAvatar);
        if (auto link = linkCoord.Get())
            link->SetLinkText(r.dCityX(), r.dCityY(), -1);
        Text(lblPower, ZR::Translate("common.power") + ": " + Comma(r.dLostPower()));
        dragonType = r.dDragonType();
        dragonLevel = r.dDragonLevel();
        // After a completely failed attack the defender's figures all read HIDDEN_FIGURE, and no
        // boost or talent icons are collected. Name, power, dragon and throne title are still
        // shown.
        if (type == PvPReportTypeConstants::ATTACK_FAILED_COMPLETELY) {
            nodisplayStr = std::string(HIDDEN_FIGURE);
            Figures({ *nodisplayStr, *nodisplayStr, *nodisplayStr, *nodisplayStr, *nodisplayStr, *nodisplayStr });
        } else {
            Figures({ Comma(r.totalDTroops()), Comma(r.woundedDTroops()), Comma(r.killedDTroops()), Comma(r.survivedDTroops()), Comma(r.lostDTraps()),
                Comma(r.lostDTroops()) });
            Icon("troopAttackBoostD", r.troopAttackBoostD());
            Icon("troopDefenseBoostD", r.troopDefenseBoostD());
            r.dragonDefenseTalents(icoDic, this);
        }
        throne = r.defence_throne_title_type();
    }
    if (auto item = dragon.Get()) {
        // Type 0 is a real dragon; only a negative type, such as the report's default of -1, hides
        // the item.
        item->ObjectPtr()->SetActive(dragonType >= 0);
        if (dragonType >= 0)
            item->SetData(dragonType, dragonLevel);
    }
    // Drops a call still pending from an earlier fill. Two fills within LIST_DELAY would otherwise
    // run delayLoadItem twice and list the second fill's icons twice.
    CancelInvoke("delayLoadItem");
    Invoke("delayLoadItem", LIST_DELAY);
    if (auto title = throneico.Get()) {
        // Title 0 means no title, so the icon is hidden.
        title->ObjectPtr()->SetActive(throne != 0);
        if (throne != 0)
            title->SetThroneTitle(throne);
    }
}

void PlayerInfoReport::Figures(const std::array<std::string, 6>& texts)
{
    Text(lblTroopsNumber, texts[0]);
    Text(lblWoundedNumber, texts[1]);
    Text(lblKilledNumber, texts[2]);
    Text(lblSurvivedNumber, texts[3]);
    Text(lblTrapNumber, texts[4]);
    Text(lblTroopsLostNumber, texts[5]);
}

void PlayerInfoReport::Icon(const std::string& key, std::shared_ptr<engine::Texture> texture)
{
    // A missing texture gets no entry, because delayLoadItem takes an empty map to mean that there
    // is nothing to list.
    if (texture)
        icoDic->insert_or_assign(key, std::move(texture));
}

void PlayerInfoReport::Picture(std::shared_ptr<engine::Texture> texture)
{
    if (auto picture = playerIco.Get())
        picture->SetMainTexture(std::move(texture));
}

void PlayerInfoReport::delayLoadItem()
{
    // Three outcomes: hidden figures show their placeholder in lblNone, collected icons clear that
    // label and become the rows, and no icons at all show the "none" text. In the first and last
    // case datas stays empty, and so does the list.
    if (nodisplayStr) {
        Text(lblNone, *nodisplayStr);
    } else if (!icoDic->empty()) {
        Text(lblNone, "");
        for (const auto& [key, texture] : *icoDic)
            datas.push_back(texture);
    } else {
        Text(lblNone, ZR::Translate("common.none"));
    }
    if (auto list = listView.Get()) {
        // Scrolls back to the start, as the list may still stand where the previous report was
        // left.
        list->ResetPosition();
        list->ReloadData();
    }
}

std::shared_ptr<IListItem> PlayerInfoReport::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // Rejects a negative index before the cast to size_t, which would turn it into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= datas.size())
        return nullptr;
    auto row = std::dynamic_pointer_cast<ReportBoostItem>(list.DequeueReusableItem(std::string(ReportBoostItem::TYPE_NAME)));
    // Only a newly made row needs initUI and showing; a pooled one has been through this before
    // and just gets its new texture.
    if (!row) {
        auto tmpl = listItem.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!row)
            return nullptr;
        row->initUI();
        row->SetVisible(true);
    }
    row->SetData(datas[static_cast<size_t>(index)]);
    return row;
}

void PlayerInfoReport::SetBadge(bool visible, const std::string& icon)
{
    auto widget = badge.Get();
    if (!widget)
        return;
    widget->ObjectPtr()->SetActive(visible);
    // Only a six-character code is turned into a badge; with any other length the widget keeps the
    // badge it had.
    if (visible && icon.size() == 6)
        widget->SetBadge(ZRClient::AllianceBadgeVO(icon));
}

void PlayerInfoReport::LinkHandler(int x, int y, int kingdomID)
{
    // Goes by x and y alone; the kingdom from the link is not used.
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

void PlayerInfoReport::ClickThroneIcon()
{
    auto self = ObjectPtr();
    // Without a filled report there is no title to describe, and without an object nothing to send
    // from.
    if (!report || !self)
        return;
    ZRClient::ThroneTitleVO vo;
    // Uses the side stored by the last SetData, so title and player name belong to the same side.
    vo.titleType = isAttacker ? report->attack_throne_title_type() : report->defence_throne_title_type();
    vo.playerName = isAttacker ? report->attackername() : report->defendername();
    // The message goes up the object tree, so an ancestor handles ShowThroneBuf and this block
    // needs no link to it.
    self->SendMessageUpwards("ShowThroneBuf", vo);
}

void PlayerInfoReport::RemapReferences(const engine::ReferenceMap& map)
{
    // Every weak field needs its line here; one left out would still point into the source object
    // after cloning.
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(playerIco);
    map.Remap(badge);
    map.Remap(lblName);
    map.Remap(linkCoord);
    map.Remap(lblPower);
    map.Remap(lblTroops);
    map.Remap(lblTroopsNumber);
    map.Remap(lblWounded);
    map.Remap(lblWoundedNumber);
    map.Remap(lblKilled);
    map.Remap(lblKilledNumber);
    map.Remap(lblSurvived);
    map.Remap(lblSurvivedNumber);
    map.Remap(lblTroopsLost);
    map.Remap(lblTroopsLostNumber);
    map.Remap(lblTrap);
    map.Remap(lblTrapNumber);
    map.Remap(lblTroopBoost);
    map.Remap(lblNone);
    map.Remap(throneico);
    map.Remap(dragon);
    map.Remap(listView);
    map.Remap(listItem);
}
