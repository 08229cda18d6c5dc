/*
 * Shows one throne record: the contest state as a title, the time left and the king, if any.
 * SetData stores a copy and redraws; after that a timer firing once a second rewrites only the
 * time, reading it from the stored copy. The two states have separate timer methods, of which at
 * most one runs. Reaching zero doesn't change the state shown; that takes another SetData.
 */
#include "game/war/ThroneInfoContent.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceBadge.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <utility>

namespace {
// The timers are started, tested and cancelled by name, and the method table uses the same
// constants, so the names can't drift apart.
constexpr const char* NEXT_BATTLE = "UpdateNextBattleTime";
constexpr const char* OCCUPY = "UpdateOccupyTime";
}

const engine::MethodTable& ThroneInfoContent::Methods() const
{
    using V = ThroneInfoContent;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(Component::Methods(),
        { { NEXT_BATTLE, &V::UpdateNextBattleTime }, { OCCUPY, &V::UpdateOccupyTime }, { "OnClickPlayer", &V::OnClickPlayer } });
    return t;
}

// After cloning, the copied references must be turned from the original's children to the clone's.
// A new reference field needs its line here, or a clone would write into the original.
void ThroneInfoContent::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(top);
    map.Remap(bottom);
    map.Remap(icoPlayer);
    map.Remap(lblPlayerName);
    map.Remap(lblAllianceName);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(lblnoking);
    map.Remap(badge);
}

// Hides the king's part until data arrives.
void ThroneInfoContent::Awake()
{
    ViewEvents::SetActive(top, true);
    ViewEvents::SetActive(bottom, false);
}

void ThroneInfoContent::SetData(const ZRClient::ThroneVO& throne)
{
    vo = throne;
    Redraw();
}

void ThroneInfoContent::Redraw()
{
    // Only the state's own countdown may write the time, so both stop first.
    CancelInvoke(NEXT_BATTLE);
    CancelInvoke(OCCUPY);
    // In peace the king is the last holder and the time runs to the next battle; during the
    // contest it's the present holder and the time is the occupation's. Preparation counts as a
    // form of peace and differs only in its title.
    if (vo.IsPeace()) {
        ViewEvents::SetText(lblTitle, ZR::Translate(vo.IsPrepare() ? "common.thronepreparestate" : "common.throneclosestate"));
        Countdown(NEXT_BATTLE, vo.nextBattleTime());
        if (vo.king) {
            ViewEvents::SetText(lblnoking, "");
            FillKing();
            ViewEvents::SetActive(bottom, true);
        } else {
            ViewEvents::SetText(lblnoking, ZR::Translate("common.nolastking"));
            ViewEvents::SetActive(bottom, false);
        }
        return;
    }
    ViewEvents::SetText(lblTitle, ZR::Translate("common.throneopenstate"));
    if (!vo.king) {
        ViewEvents::SetText(lblnoking, ZR::Translate("common.nokingoccupy"));
        ViewEvents::SetActive(bottom, false);
        // Without an occupier no countdown starts, so the time written by an earlier one has to be
        // wiped.
        ViewEvents::SetText(lblTime, "");
        return;
    }
    ViewEvents::SetText(lblnoking, "");
    ViewEvents::SetActive(bottom, true);
    FillKing();
    Countdown(OCCUPY, vo.occupyTime());
}

// Called once by Redraw and then by its own timer. With 3 seconds left it writes 3 and starts the
// timer, the ticks write 2 and 1, and the tick that finds 0 clears the text and stops it.
void ThroneInfoContent::Countdown(const char* method, int64_t left)
{
    if (left < 1) {
        ViewEvents::SetText(lblTime, "");
        CancelInvoke(method);
        return;
    }
    ViewEvents::SetText(lblTime, ZR::Translate("common.remainingtime") + ": " + Formatter::FormatTime(left, false));
    // A tick comes through here too, so without this test each second would add another timer.
    if (!IsInvoking(method))
        InvokeRepeating(method, 1, 1);
}

void ThroneInfoContent::UpdateNextBattleTime() { Countdown(NEXT_BATTLE, vo.nextBattleTime()); }

void ThroneInfoContent::UpdateOccupyTime() { Countdown(OCCUPY, vo.occupyTime()); }

// Reads vo.king without a check; Redraw calls it only when there is a king.
void ThroneInfoContent::FillKing()
{
    const auto& king = *vo.king;
    engine::Weak<engine::UITexture> target = icoPlayer;
    // The picture may load after the page is gone, so the callback holds just a weak reference to
    // its target. When no texture comes, the old picture stays.
    PlayerProxy::loadIconTexture(king.avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(lblPlayerName, king.playerName);
    if (auto b = badge.Get())
        b->SetBadge(king.badgeVO);
    ViewEvents::SetText(lblAllianceName, king.allianceName);
}

void ThroneInfoContent::OnClickPlayer()
{
    // Ids of 0 and below stand for no player, so no profile is requested for them.
    if (!vo.king || vo.king->playerId <= 0)
        return;
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(vo.king->playerId);
}
