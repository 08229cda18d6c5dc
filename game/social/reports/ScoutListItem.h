/*
 * Declares the list entry for a scout report, with weak references to its sections and the running
 * height they share. SetData is the way in and calls the layout methods itself. The height is
 * announced later through OnHeightChange, so a listener should be added before the delay runs out.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ListEvent.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
}
namespace ZRClient {
class ScoutContent;
}
class BonusReport;
class ScoutDefenseCity;
class ScoutDefenseTroop;
class ScoutPlayer;
class ScoutReinforce;
class ScoutResource;
class ScoutTrap;
class ScoutWounded;

// One scout report: the player header, then the sections the reader's watchtower level
// unlocks, stacked top to bottom; the height reaches the list 0.2 s after filling.
class ScoutListItem final : public engine::Cloneable<ScoutListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ScoutListItem";
    static constexpr float GAP = 5;
    // Below the stacked sections, inside the touch area.
    static constexpr float TOUCH_MARGIN = 100;
    static constexpr float HEIGHT_DELAY = 0.2f;

    // Carries itemHeight cut to a whole number.
    ListEvent<int> OnHeightChange;

    engine::Weak<ScoutPlayer> player;
    engine::Weak<ScoutResource> resource;
    // The last login line reuses the city section's type, filled with a title and a text instead
    // of a report.
    engine::Weak<ScoutDefenseCity> city, lastlogout;
    engine::Weak<ScoutDefenseTroop> troop;
    engine::Weak<ScoutReinforce> reinforce;
    engine::Weak<ScoutTrap> trap;
    engine::Weak<BonusReport> bonus;
    // One type serves all three; a type number of 0, 1 or 2 tells it which troops to show.
    engine::Weak<ScoutWounded> wounded, rallying, rallied;
    engine::Weak<engine::UIButton> shardBtn;
    std::shared_ptr<const ZRClient::ScoutContent> content;
    // Height of the header and of the sections placed so far. It is complete only when SetData
    // returns.
    float itemHeight { 0 };

    void SetData(const std::shared_ptr<const ZRClient::ScoutContent>& report);
    using ViewListItem::SetData;
    void ShowContentByWatchTowerLevel();
    void updateheight();
    void Share();
    void ConfirmShare();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    // Both expect content to be set, which ShowContentByWatchTowerLevel checks before calling
    // them.
    void ShowCity(int level);
    void ShowOther(int level);
};
