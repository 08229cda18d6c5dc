#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerVO.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>

// A found player's row: name, power and portrait; a tap asks the list for the profile.
class SettingsSearchPlayerListItem : public engine::Cloneable<SettingsSearchPlayerListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "SettingsSearchPlayerListItem";

    engine::Weak<engine::UILabel> PlayerNameLabel, PowerLabel;
    engine::Weak<engine::UITexture> AvatarPic;

    // The row's data as a player record; null when it is not one.
    std::shared_ptr<ZRClient::PlayerVO> Player() const;
    // "Power : " and the power with separators; the label is not translated.
    static std::string PowerText(int64_t power);

    void SetData(const std::any& value) override;
    void OnClickItem();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "SettingsSearchPlayerListItem"; }
    bool WantsUpdate() const override { return false; }
};
