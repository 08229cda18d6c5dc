#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
class ThroneTitleIco;

// The title-holder panel: the title, its holder, the time left and the title's effects.
class ThroneKingBuff final : public engine::Cloneable<ThroneKingBuff> {
public:
    // Opened from the king page of the title dialog.
    static constexpr int32_t FROM_KING_PAGE = 1;

    engine::Weak<engine::UILabel> lblTitle, lblPlayerName, lblLeftTime, lblPlayerLabel;
    engine::Weak<ThroneTitleIco> title;
    std::vector<engine::Weak<engine::UILabel>> lblBuffTitles, lblBuffTitleValues;
    engine::Weak<engine::UIButton> btnPlayerinfo;

    ZRClient::ThroneTitleVO vo;
    int32_t from { 0 };

    void Show(int32_t source);
    // callBack runs once, when the panel hides.
    void SetData(const ZRClient::ThroneTitleVO& title, std::function<void()> callBack);
    void Hide();
    void UpdateTime();
    void OnClickPlayerInfo();

    // The title's effects on the pairs of lines: all emptied, TITLE_BONUS skipped, the
    // entries beyond the lines dropped; fullMapView writes FULL_MAP_VIEW as "100%". The
    // number of lines written.
    static size_t SetEffectLines(const ZRClient::ThroneTitleVO& title, const std::vector<engine::Weak<engine::UILabel>>& titles,
        const std::vector<engine::Weak<engine::UILabel>>& values, bool fullMapView);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ThroneKingBuff"; }
    bool WantsUpdate() const override { return false; }

private:
    std::function<void()> m_callBack;
};
