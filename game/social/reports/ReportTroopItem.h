/*
 * Declares a list row for one troop, whose widgets are weak references that may be empty and are
 * tested before use.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/reports/ReportRecords.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// One troop (or trap) line of a troop block: picture, wounded, killed, survived and level.
class ReportTroopItem final : public engine::Cloneable<ReportTroopItem, ViewListItem> {
public:
    // Both Type() and TypeName() return this constant, so the two names cannot drift apart.
    static constexpr std::string_view TYPE_NAME = "ReportTroopItem";

    engine::Weak<engine::UITexture> troopIco;
    engine::Weak<engine::UILabel> lblWounded, lblWoundedNumber;
    engine::Weak<engine::UILabel> lblKilled, lblKilledNumber;
    engine::Weak<engine::UILabel> lblSurvied, lblSurviedNumber;
    engine::Weak<engine::UILabel> lblLevel;

    // Takes the typed record. The using line after it keeps the base's SetData overloads visible,
    // which this declaration would otherwise hide.
    void SetData(const ZRClient::ReportTroop& report);
    using ViewListItem::SetData;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
