/*
 * Fills the row for an attack that found no target, for monster and campsite reports alike. Awake
 * subscribes once to the coordinate link, which moves the map to the tapped place. SetData writes
 * the common texts, starts loading the picture, and then takes place, time and description from
 * whichever kind of content it was given.
 */
#include "game/social/reports/NoMonsterListItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/reports/MonsterContent.h"
#include "game/social/reports/ReportContent.h"
#include "ui/list/LinkButton.h"

namespace {

// Does nothing when the label is gone, so callers need no check of their own.
void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

void NoMonsterListItem::Awake()
{
    auto link = linkCoord.Get();
    // A subscription id of 0 or more means the handler is already added; a second one would make a
    // single tap move the map twice.
    if (!link || m_linkSubscription >= 0)
        return;
    // Captures nothing, so the handler does not depend on this row's lifetime.
    m_linkSubscription = link->OnLinkHandler.Add([](int x, int y, int) {
        if (auto scene = SceneProxy::Instance())
            scene->GoToMap(x, y, -1, true, nullptr);
    });
}

void NoMonsterListItem::SetData(const ZRClient::MessageContentPtr& content)
{
    data = content;
    Text(lblFlag, ZR::Translate("common.new"));
    if (auto mark = newFlag.Get())
        mark->SetActive(false);
    // Must come before SetLinkcoord, which measures the width of this headline to place the link.
    Text(lblResType, ZR::Translate("dialogs.message.monster.invalidattack"));
    // The texture may arrive after the row has died, so the callback holds it weakly and checks
    // again.
    std::weak_ptr<NoMonsterListItem> weak = std::static_pointer_cast<NoMonsterListItem>(shared_from_this());
    PlayerProxy::loadIconTexture(0, this, [weak](std::shared_ptr<engine::Texture> texture) {
        auto self = weak.lock();
        if (self && texture)
            if (auto picture = self->ico_monster.Get())
                picture->SetMainTexture(std::move(texture));
    });
    // Monster content names the monster and its level; a battle report, handled further down,
    // gives the campsite level in its text instead.
    if (auto monster = std::dynamic_pointer_cast<ZRClient::MonsterContent>(content)) {
        SetLinkcoord(monster->x(), monster->y());
        Text(lblTime, monster->formatTime());
        Text(lblDesc, ZR::Translate("dialogs.message.monster.invaliddesc", { { "monster", monster->monsterName() }, { "level", monster->level() } }));
        return;
    }
    auto report = std::dynamic_pointer_cast<ZRClient::ReportContent>(content);
    if (!report)
        return;
    SetLinkcoord(report->x(), report->y());
    Text(lblTime, report->formatTime());
    Text(lblDesc, ZR::Translate("dialogs.message.barbariancamp.invaliddesc", { { "level", std::to_string(report->campsite_level()) } }));
}

void NoMonsterListItem::SetLinkcoord(int x, int y)
{
    auto link = linkCoord.Get();
    if (!link)
        return;
    // Moves the link to 10 units past the headline's end: a headline at x 20 with width 150 puts
    // it at x 180, with y and z kept. If a widget is missing, the link stays where it is but still
    // gets its text.
    if (auto headline = lblResType.Get(); headline && headline->Object() && link->Object()) {
        const auto at = headline->Object()->LocalPosition();
        const auto was = link->Object()->LocalPosition();
        link->Object()->SetLocalPosition({ at.x + static_cast<float>(headline->Width()) + 10, was.y, was.z });
    }
    link->SetLinkText(x, y, -1);
}

void NoMonsterListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblResType);
    map.Remap(lblTime);
    map.Remap(lblDesc);
    map.Remap(lblFlag);
    map.Remap(newFlag);
    map.Remap(linkCoord);
    map.Remap(ico_monster);
}
