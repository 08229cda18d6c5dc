#pragma once
#include "engine/Math.h"
#include "game/map/MapRenderObj.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
namespace ZRClient {
struct ThroneVO;
}
class AllianceBadge;

// What the throne's castle and its guard towers share: their picture and protection mask,
// the state group with its countdown, repeated every second from the start, and the
// holder's name and badge.
class MapThroneObj : public MapRenderObj {
public:
    inline static const std::string PEACE_TICK = "UpdatePeaceTime";
    inline static const std::string OCCUPY_TICK = "UpdateOccupyTime";
    static constexpr float TICK_SECONDS = 1;

    engine::Weak<engine::Renderer> safeMask;
    // The state group.
    engine::Weak<engine::SceneObject> peace;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblKingName;
    engine::Weak<AllianceBadge> badge;

    // The picture waits for the first Show.
    void Awake() override;
    void Layout() override;
    void DisplayName() override;
    void DisplayPath() override { tilePath.clear(); }
    void DisplayTexture() override;
    void Hide() override;

    virtual void UpdatePeaceTime() = 0;
    virtual void UpdateBattleStatus() = 0;
    virtual void UpdateOccupyTime() = 0;

    const engine::MethodTable& Methods() const override;

protected:
    struct Look {
        std::string_view name;
        std::string_view picture;
        std::string_view maskTexture;
        engine::Vector3 maskPosition, maskScale;
    };
    explicit MapThroneObj(const Look& look) : look(look) { }

    // The cell's throne record; none while the cell has none.
    std::shared_ptr<ZRClient::ThroneVO> Throne() const;
    // "(tag)name" and the alliance's badge, or no name and no badge while nobody holds the throne.
    void ShowKing();
    void StopCountdowns();

private:
    Look look;
};
