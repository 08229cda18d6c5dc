#pragma once
#include "core/text/TextCompose.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceBadge.h"
#include "game/war/KingVO.h"
#include "ui/widgets/ViewEvents.h"
#include <memory>
#include <string>

// What the throne's castle and its guard towers share: their two countdowns, repeated
// every second from the start, and the holder's name and badge.
struct MapThroneParts final {
    inline static const std::string PEACE_TICK = "UpdatePeaceTime";
    inline static const std::string OCCUPY_TICK = "UpdateOccupyTime";
    static constexpr float TICK_SECONDS = 1;

    // "(tag)name" and the alliance's badge, or no name and no badge while nobody holds the throne.
    static void ShowKing(const std::shared_ptr<KingVO>& king, const engine::Weak<engine::UILabel>& name, const engine::Weak<AllianceBadge>& badge)
    {
        if (!king) {
            ViewEvents::SetText(name, {});
            ViewEvents::SetActive(badge, false);
            return;
        }
        ViewEvents::SetText(name, Utils::AddBrackets(king->allianceTag, king->playerName));
        ViewEvents::SetActive(badge, true);
        if (auto b = badge.Get())
            b->SetBadge(king->badgeVO);
    }
};
