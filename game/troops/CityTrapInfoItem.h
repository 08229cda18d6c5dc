/*
 * Declares the row that shows one trap record and passes it on when its button is pressed. The
 * widgets are held weakly and looked up at each use, while the record is held by shared pointer so
 * that it is still there at the click. The list drives the row: initUI for fixed texts, initData
 * for the record.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/troops/TroopVO.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}

// A trap type of the overview with its demolish button, which sends "clickTrapDismiss" up.
class CityTrapInfoItem final : public engine::Cloneable<CityTrapInfoItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "CityTrapInfoItem";

    engine::Weak<engine::UITexture> _ico;
    engine::Weak<engine::UILabel> name, own, lblLevel, lblDismiss;
    engine::Weak<engine::UIButton> dismiss;
    // The record last given to initData, null until then; it is the payload of the dismiss
    // message.
    ZRClient::TroopPtr troopVO;

    void initUI() override;
    void initData(const ZRClient::TroopPtr& troop);
    void OnClickDismiss();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "CityTrapInfoItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
