#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <string_view>

namespace engine {
class UILabel;
}
class BottomChatView;

// The HUD's bottom bar: the map centre's coordinate, the arrow to the own castle with its
// distance, the bookmark group, the spinning map-loading mark, the quest strip and the chat
// strip.
class Bottom final : public engine::Cloneable<Bottom> {
public:
    // Where the search group waits while the loading mark shows.
    static constexpr float OUT_OF_SIGHT = -10000;

    engine::Weak<engine::SceneObject> arrowGroup, arrow, bookmark;
    engine::Weak<engine::UILabel> lblCoord, lblDistance;
    engine::Weak<engine::SceneObject> loading, mapSearch;
    engine::Weak<engine::SceneObject> quest;
    engine::Weak<BottomChatView> bottemChatView;
    int32_t worldX { 0 }, worldY { 0 };
    bool showLoading { false };
    // The first spin step runs.
    bool isLoading { false };
    float time { 0.8f };
    float angle { -119.9f };
    engine::Vector3 searchMapPos {};

    int32_t WorldX() const { return worldX; }
    int32_t WorldY() const { return worldY; }
    void SetQuestVisible(bool visible);
    void SetBookMark(bool visible);
    void SetWorldXY(int32_t kid, int32_t x, int32_t y);
    bool arrowVisible() const;
    void arrowVisible(bool visible);
    void UpdateArrow(float degrees, int32_t distance, engine::Vector3 target = {});
    void ShowMapLoading(bool show);

    void OnSearch();
    void OnArrow();

    void Awake() override;
    void OnDestroy() override;
    std::string_view TypeName() const override { return "Bottom"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    void OnFirstTurnEnd();
    void HideLoading();
};
