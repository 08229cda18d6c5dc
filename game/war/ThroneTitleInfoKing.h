#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UIPanel;
class UITexture;
}
class IListItem;
class ThroneKingBuff;
class ThroneTitleIco;
class ThroneTitleInfoItem;
class ZRListView;

// The king page of the title dialog: the viewed kingdom's king with his animated portrait,
// and the holders of the sixteen titles, eight a row; a tap shows a holder's panel.
class ThroneTitleInfoKing final : public engine::Cloneable<ThroneTitleInfoKing> {
public:
    static constexpr size_t TITLES_A_ROW = 8;
    static constexpr float ROW_HEIGHT = 170;
    // The portrait's busy indicator.
    static constexpr std::string_view AVATAR_INDICATOR = "hero_avatar_spine";
    static constexpr std::string_view AVATAR_LAYER = "UI";
    static constexpr engine::Vector3 AVATAR_AT { 136, -425, 0 };
    static constexpr engine::Vector3 AVATAR_SCALE { 80, 80, 80 };

    engine::Weak<ThroneTitleIco> badge;
    engine::Weak<engine::UILabel> lblKingdom, lblKingName;
    // The portrait's place (hidden once the animation sits beside it) and its indicator.
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::SceneObject> avatarIndicator;
    // The panel the page draws the king in; the animation is drawn above it.
    engine::Weak<engine::UIPanel> kingPanel;
    engine::Weak<ThroneKingBuff> buffPanel;
    engine::Weak<ZRListView> listView;
    engine::Weak<ThroneTitleInfoItem> itemTemplate;

    std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>> titles;
    std::shared_ptr<ZRClient::ThroneTitleVO> king;
    // Filled once: later reads show no busy indicator.
    bool isInit { false };
    // The panel's render queue last given to the animation; 0 forces it again.
    int32_t avatarRenderQueue { 0 };
    engine::Weak<engine::SceneObject> animation;

    void SetData(const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& list);
    void OnClickKing();
    // A holder slot's tap.
    void OnClickTitle(const std::shared_ptr<ZRClient::ThroneTitleVO>& title);

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneTitleInfoKing"; }
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowHolder(const ZRClient::ThroneTitleVO& title);
    void LoadAvatar(int32_t number);
    void ReleaseAvatar();
    // The portrait asked for; -1 none.
    int32_t m_avatarNumber { -1 };
};
