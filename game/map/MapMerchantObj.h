#pragma once
#include "game/map/MapMonsterObj.h"

class AllianceBadge;

// A travelling merchant or a merchant station: the monster's plate, the station's
// alliance, and whether it trades now. It neither turns to an attack nor reacts to a raise.
class MapMerchantObj final : public MapMonsterObj {
public:
    engine::Weak<engine::UISprite> merchantStatus;
    engine::Weak<engine::UILabel> lblAllianceName;
    // The template decides whether it shows with the alliance label.
    engine::Weak<AllianceBadge> badge;

    void ShowUI() override;
    void SetMonsterState(int32_t, int32_t, int32_t) override { }
    void PlayOnMove() override { }

    std::string_view TypeName() const override { return "MapMerchantObj"; }
};
