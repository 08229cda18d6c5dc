#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

class BonusReport;
class PlayerInfoReport;
class NoMonsterListItem;
class ReportCampsite;
class ReportListItem;
class ResourceReport;
class TroopsReport;

// The panels of a battle report row, each also a template of its own under PANEL_ROOT, for
// the report rows to place and the tests to make.
class ReportPanelTemplates final {
public:
    static constexpr std::string_view PANEL_ROOT = "Prefabs/UI/Message/Report/Panels/";
    static constexpr float PANEL_WIDTH = 500;
    static constexpr float TROOP_CELL_HEIGHT = 120;
    static constexpr float BONUS_CELL_HEIGHT = 50;
    static constexpr float REWARD_CELL_WIDTH = 130;
    static constexpr float REWARD_CLIP_WIDTH = 900;

    using Obj = std::shared_ptr<engine::SceneObject>;

    static std::shared_ptr<PlayerInfoReport> PlayerInfo(const Obj& parent, const std::string& name);
    // isRed: the side drawn with the red flag.
    static std::shared_ptr<TroopsReport> Troops(const Obj& parent, const std::string& name, bool isRed);
    static std::shared_ptr<BonusReport> Bonus(const Obj& parent, const std::string& name);
    static std::shared_ptr<ResourceReport> Resource(const Obj& parent, const std::string& name);
    static std::shared_ptr<ReportCampsite> Campsite(const Obj& parent, const std::string& name);
    // A battle report row, hidden, with both sides' panels.
    static std::shared_ptr<ReportListItem> ReportRow(const Obj& parent);
    // The row of an attack on a target that was gone, hidden.
    static std::shared_ptr<NoMonsterListItem> NoMonsterRow(const Obj& parent);

    // The path of a panel's own template ("PlayerInfoReport", "TroopsReport", ...).
    static std::string PathOf(std::string_view panel) { return std::string(PANEL_ROOT) + std::string(panel); }
    static void Register();
};
