#pragma once
#include "content/tables/CostRecords.h"
#include "content/tables/PropertyConstants.h"
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}
namespace ZRClient {
struct MapTowerVO;
}

// The few lines that tell what a building does at its level (or what a fog tower is
// worth): its effects with the bonus the player's other sources add, city-wide totals,
// the protected resources or the next troop it unlocks. Every fill returns the panel's
// height so that the host can place what follows below it.
class BuildInfoEffect final : public engine::Cloneable<BuildInfoEffect> {
public:
    // The most rows any fill uses.
    static constexpr size_t ROWS = 4;
    static constexpr int32_t ROW_HEIGHT = 60;
    static constexpr int32_t TROOP_HEIGHT = 173;
    static constexpr int32_t TOWER_HEIGHT = 108;
    // Between a row's title and its bonus.
    static constexpr int32_t LABEL_GAP = 11;

    engine::Weak<engine::SceneObject> template0;
    engine::Weak<engine::SceneObject> template1;
    engine::Weak<engine::SceneObject> template2;
    std::array<engine::Weak<engine::SceneObject>, ROWS> template0Rows;
    std::array<engine::Weak<engine::UILabel>, ROWS> template0Titles;
    std::array<engine::Weak<engine::UILabel>, ROWS> template0Values;
    ZRClient::BuildingPtr buildVO;
    std::shared_ptr<ZRClient::MapTowerVO> towerVO;
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblTroopLevel;
    engine::Weak<engine::UILabel> lblTroopName;
    engine::Weak<engine::UITexture> troopico;
    engine::Weak<engine::UILabel> lblTitle2;
    std::array<engine::Weak<engine::SceneObject>, ROWS> template2Rows;
    std::array<engine::Weak<engine::UILabel>, ROWS> template2Values;
    std::array<engine::Weak<engine::UILabel>, ROWS> template2Effects;

    int32_t SetData(const ZRClient::BuildingPtr& building);
    int32_t SetData(const std::shared_ptr<ZRClient::MapTowerVO>& tower);
    // Fills the panel for whichever record is set; the height it takes.
    int32_t ShowInfo();
    void HideEffectTemplate();

    // Row writers: each shows template0 and its row and takes ROW_HEIGHT.
    int32_t ShowRow(PropertyConstants property, int32_t row, std::string_view suffix);
    int32_t ShowRowWitoutBuff(PropertyConstants property, int32_t row, std::string_view suffix);
    int32_t ShowRowWithTotal(PropertyConstants property, int32_t row, std::string_view suffix);
    int32_t ShowGDSValue(PropertyConstants property, int32_t row, std::string_view suffix);
    int32_t ShowGDSValueWithTotal(PropertyConstants property, int32_t row, std::string_view suffix);
    int32_t ShowRowPercentWithBuff(PropertyConstants property, int32_t row);
    int32_t ShowRowWitoutBase(PropertyConstants property, int32_t row, std::string_view suffix);
    void ShowTemplate2Row(PropertyConstants property, ResourceConstants res, int32_t row);
    // TROOP_HEIGHT, or 0 when the building unlocks no further troop.
    int32_t ShowTroopInfo();

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "BuildInfoEffect"; }
    bool WantsUpdate() const override { return false; }

private:
    int32_t ShowBuilding();
    int32_t ShowTower();
    // Shows template0 and the row; its two labels, either null when out of range.
    std::pair<engine::UILabel*, engine::UILabel*> Row(int32_t row);
    // The building's effect whose property is P (the first in map order); 0 without one.
    int32_t Effect(PropertyConstants property) const;
};
