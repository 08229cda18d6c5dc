#pragma once
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ViewListItem.h"
#include <array>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// A troop type's statistics: attack, defence and life with their star ratings, power,
// speed, load, upkeep and how many the player owns.
class TroopInfoPage final : public engine::Cloneable<TroopInfoPage, ViewListItem> {
public:
    using Stars = std::array<engine::Weak<engine::UISprite>, 5>;

    engine::Weak<engine::UILabel> lblAttack, txtAttack;
    engine::Weak<engine::UILabel> lblDefense, txtDefense;
    engine::Weak<engine::UILabel> lblHp, txtHp;
    Stars AttackStars;
    Stars DefenseStars;
    Stars HPStars;
    engine::Weak<engine::UILabel> lblPower, txtPower;
    engine::Weak<engine::UILabel> lblSpeed, txtSpeed;
    engine::Weak<engine::UILabel> lblLoad, txtLoad;
    engine::Weak<engine::UILabel> lblUpKeep, txtUpKeep;
    engine::Weak<engine::UILabel> lblOwner, txtOwner;

    void SetData(const ZRClient::TroopVO& vo);
    // (rating + 1) / 2 sprites shown, the last one a half star for an odd rating.
    static void SetStars(const Stars& stars, int32_t rating);

    std::string Type() const override { return "TroopInfoPage"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "TroopInfoPage"; }
    bool WantsUpdate() const override { return false; }
};
