#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
namespace ZRClient {
class PlayerVO;
}
class ThroneTitleIco;

// A title the king may grant: its badge, effects and duration, and the grant button.
class ThroneTitleGrantItem final : public engine::Cloneable<ThroneTitleGrantItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "ThroneTitleGrantItem";
    // Line n of the effects and the duration under them sit at y = TOP - LINE_STEP * n.
    static constexpr float LINES_TOP = -10, LINE_STEP = 40;

    struct Row {
        std::shared_ptr<ZRClient::ThroneTitleVO> title;
        std::shared_ptr<ZRClient::PlayerVO> player;
        bool requesting { false };
    };

    engine::Weak<ThroneTitleIco> badge;
    std::vector<engine::Weak<engine::UILabel>> lblBuffTitles, lblBuffValues;
    engine::Weak<engine::UILabel> lblLeftTime, lblLeftTimeValue;
    engine::Weak<engine::UIButton> btnGrant;
    engine::Weak<engine::UILabel> lblGrant;
    std::shared_ptr<ZRClient::ThroneTitleVO> vo;
    std::shared_ptr<ZRClient::PlayerVO> player;
    bool isRequesting { false };

    // The player holds a title of the own kingdom or by his record, or the title is held:
    // nothing to grant. Without a player there is nobody to grant to.
    static bool hasGrant(const ZRClient::ThroneTitleVO& title, const ZRClient::PlayerVO* player);

    void SetData(const std::any& value) override;
    void UpdateTime();
    void OnClickGrant();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleGrantItem"; }
    bool WantsUpdate() const override { return false; }

private:
    void SetButton(const std::string& key, bool enabled);
};
