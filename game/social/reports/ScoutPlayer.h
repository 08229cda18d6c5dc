#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
namespace ZRClient {
class ScoutContent;
}
class LinkButton;

// The head of a scout report: who was scouted, or why the scout failed, when, and where.
class ScoutPlayer final : public engine::Cloneable<ScoutPlayer> {
public:
    // The link on the title line of a failed scout of an alliance building.
    static constexpr float TITLE_LINE_Y = 55;

    engine::Weak<engine::UILabel> lblTitle, lblTime, lblName, lblLevel;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UISprite> border;

    void SetData(const ZRClient::ScoutContent& content);
    void OnLinkHandler(int x, int y, int kingdomID);
    // The border's distance from the row's top, its height and a margin of 5.
    float height() const;

    std::string_view TypeName() const override { return "ScoutPlayer"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    int m_linkSubscription { -1 };
};
