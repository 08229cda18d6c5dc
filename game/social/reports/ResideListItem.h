/*
 * Holds the layout figures and widget references of a reside report row. SetData fills the widgets
 * and works out itemHeight; updateheight, called by name after HEIGHT_DELAY, passes that height to
 * the listeners of OnHeightChange. Clicks on the coordinate link take their own way through
 * OnLinkHandler.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ListEvent.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}
namespace ZRClient {
class ResideContent;
}
class LinkButton;
class ScoutDefenseDoubleTroopItem;

// One reside report: where, when, how many, and the troops two a row; the height reaches
// the list 0.2 s after filling.
class ResideListItem final : public engine::Cloneable<ResideListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ResideListItem";
    // Space between the title's width and the link.
    static constexpr float LINK_GAP = 10;
    // Added to the width of the total caption for its background: 120 gives 195.
    static constexpr int TOTAL_BG_MARGIN = 75;
    // Height of both frames when the grid has one row.
    static constexpr int ONE_ROW_HEIGHT = 216;
    // Part of the height told to the list, not of the frame, so it leaves room between rows.
    static constexpr float ROW_MARGIN = 55;
    static constexpr float HEIGHT_DELAY = 0.2f;

    // Carries the row height as an int, with the fraction cut off; it is not raised while nothing
    // listens.
    ListEvent<int> OnHeightChange;

    engine::Weak<engine::UISprite> background, border, totalBg;
    engine::Weak<engine::UILabel> lblTitle, lblTime, lblTotal, lblTroopNumber;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UIGrid> grid;
    engine::Weak<ScoutDefenseDoubleTroopItem> rowTemplate;
    // The row's own copy of the list, so a later parse that drops the report's cache does not
    // empty it.
    std::vector<ZRClient::TroopPtr> troopList;
    // Stays 0 until SetData has run with a report; a null report leaves it unchanged.
    float itemHeight { 0 };

    void SetData(const std::shared_ptr<const ZRClient::ResideContent>& content);
    using ViewListItem::SetData;
    void OnLinkHandler(int x, int y, int kingdomID);
    // Registered under this exact name in Methods(), so renaming it means changing the strings
    // too.
    void updateheight();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    const engine::MethodTable& Methods() const override;
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    // Below 0 while no handler is added; Awake stores the id it receives.
    int m_linkSubscription { -1 };
};

// A troop line of the reside report's first layout; no view makes one.
class ResideTroopItem final : public engine::Cloneable<ResideTroopItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ResideTroopItem";

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::UILabel> lblCount, lblName, lblLevel;

    void SetData(const ZRClient::TroopPtr& troop);
    using ViewListItem::SetData;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
