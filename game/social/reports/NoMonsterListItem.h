#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ViewListItem.h"
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}
class LinkButton;

// The row of an attack whose target was gone when the march arrived.
class NoMonsterListItem final : public engine::Cloneable<NoMonsterListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "NoMonsterListItem";

    engine::Weak<engine::UILabel> lblResType, lblTime, lblDesc, lblFlag;
    engine::Weak<engine::SceneObject> newFlag;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UITexture> ico_monster;

    void SetData(const ZRClient::MessageContentPtr& content);
    using ViewListItem::SetData;
    // The link after the headline, showing (x, y) of the own kingdom.
    void SetLinkcoord(int x, int y);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    int m_linkSubscription { -1 };
};
