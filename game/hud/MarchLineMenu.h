#pragma once
#include "engine/Component.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneObject.h"
#include <memory>
#include <string>
#include <string_view>

namespace ZRClient {
struct MarchLineVO;
}
namespace engine {
class UILabel;
}

// The panel of a march route's radial menu: whose march it is, where it goes and when it
// arrives, refreshed every second while shown.
class MarchLineMenu final : public engine::Cloneable<MarchLineMenu> {
public:
    engine::Weak<engine::UILabel> lblDesc;
    // May be absent: a route menu without its march.
    std::shared_ptr<ZRClient::MarchLineVO> vo;
    std::string title, to, time;

    void UpdateData(std::shared_ptr<ZRClient::MarchLineVO> record);
    void UpdateTime();
    // The player's own march only: the map goes to its target.
    void OnClickCoord();

    std::string_view TypeName() const override { return "MarchLineMenu"; }
    bool WantsUpdate() const override { return false; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(lblDesc); }
    void OnDisable() override;

private:
    std::string TargetText() const;
};
