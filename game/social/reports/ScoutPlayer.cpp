/*
 * Fills the header of a scout report: title, target, level, time, avatar and a link to the place
 * on the map. Awake connects the link once, and SetData then chooses texts and link by the outcome
 * of the scouting. The avatar arrives through a callback, so it can appear after the rest.
 * height() tells the list item where the sections below may start.
 */
#include "game/social/reports/ScoutPlayer.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/reports/ScoutContent.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>

void ScoutPlayer::Awake()
{
    auto link = linkCoord.Get();
    // A subscription number of 0 or more means the link is already connected. The check keeps a
    // second Awake from making one tap jump twice.
    if (!link || m_linkSubscription >= 0)
        return;
    // The handler holds the item weakly, so the link does not keep it alive. shared_from_this
    // needs a shared owner, so this cannot move into a constructor.
    std::weak_ptr<ScoutPlayer> weak = std::static_pointer_cast<ScoutPlayer>(shared_from_this());
    m_linkSubscription = link->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
        if (auto self = weak.lock())
            self->OnLinkHandler(x, y, kingdom);
    });
}

void ScoutPlayer::SetData(const ZRClient::ScoutContent& content)
{
    auto title = lblTitle.Get();
    if (title)
        title->SetText(content.title());
    auto link = linkCoord.Get();
    if (content.scoutSuccess()) {
        ViewEvents::SetText(lblName, content.playerName().Markup());
        ViewEvents::SetActive(lblLevel, true);
        ViewEvents::SetText(lblLevel, ZR::Translate("common.lv") + " " + content.level());
        if (link) {
            link->ObjectPtr()->SetActive(true);
            link->SetLinkText(content.x(), content.y(), -1);
        }
    } else {
        // Every failure but -2 names the player and the item that stopped the scouts: the peace
        // shield for -1, the anti-scout item for the rest.
        if (content.scoutFail() != -2) {
            const std::string item = ZR::Translate(content.scoutFail() == -1 ? "buff.peace_shield" : "buff.anti_scout");
            ViewEvents::SetText(lblName, ZR::Translate("common.scout.faildesc", { { "player", content.playerName().Markup() }, { "itemname", item } }));
        } else if (content.isThrone()) {
            ViewEvents::SetText(lblName, ZR::Translate("common.scoutthrone.faildesc"));
        } else if (content.isAllianceBuilding()) {
            ViewEvents::SetText(lblName, ZR::Translate("common.scoutalliancebuilding.faildesc", { { "typename", content.BuildingName() } }));
        }
        ViewEvents::SetActive(lblLevel, false);
        // Among the failures only an alliance building keeps its link, which moves up to the
        // title's line.
        if (link && content.isAllianceBuilding()) {
            link->ObjectPtr()->SetActive(true);
            // The link text is set before its width is read below, and the title was set further
            // up, so both widths belong to this report.
            link->SetLinkText(content.x(), content.y(), -1);
            const auto at = link->ObjectPtr()->LocalPosition();
            float x = at.x;
            if (title) {
                const float titleX = title->ObjectPtr()->LocalPosition().x;
                const float titleWidth = static_cast<float>(title->Width());
                auto text = link->lblText.Get();
                const float linkWidth = text ? static_cast<float>(text->Width()) : 0.0f;
                // With the title at x = -100 and 200 wide and a link 60 wide, the link goes to
                // -100 + 200 + 2 = 102, or in a right-to-left language to -100 + 100 + 30 = 30.
                x = LanguageManager::isGameLangRTL() ? titleX + titleWidth / 2 + linkWidth / 2 : titleX + titleWidth + 2;
            }
            link->ObjectPtr()->SetLocalPosition({ x, TITLE_LINE_Y, at.z });
        } else if (link) {
            link->ObjectPtr()->SetActive(false);
        }
    }
    ViewEvents::SetText(lblTime, content.formatTime());
    std::weak_ptr<ScoutPlayer> weak = std::static_pointer_cast<ScoutPlayer>(shared_from_this());
    // The callback checks the item, the texture and the picture in turn. A load that brings no
    // texture leaves the present picture in place.
    PlayerProxy::loadIconTexture(content.playerAvatar(), this, [weak](std::shared_ptr<engine::Texture> texture) {
        auto self = weak.lock();
        if (self && texture)
            if (auto picture = self->avatar.Get())
                picture->SetMainTexture(std::move(texture));
    });
}

// The link's kingdom is ignored, and the map is always asked for with -1, the same value SetData
// gives the link.
void ScoutPlayer::OnLinkHandler(int x, int y, int)
{
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

// Measured from the border's place and size: at y = -60 and 80 high it gives 60 + 80 + 5 = 145.
// Without a border only the margin of 5 is left.
float ScoutPlayer::height() const
{
    auto frame = border.Get();
    if (!frame)
        return 5;
    return std::fabs(frame->ObjectPtr()->LocalPosition().y) + static_cast<float>(frame->Height()) + 5;
}

void ScoutPlayer::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(lblName);
    map.Remap(lblLevel);
    map.Remap(linkCoord);
    map.Remap(avatar);
    map.Remap(border);
}
