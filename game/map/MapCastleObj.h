#pragma once
#include "game/map/MapDataObj.h"
#include <vector>

namespace engine {
class Renderer;
class TrailRenderer;
class TweenPosition;
class UISprite;
}
class AllianceBadge;
class CastleSlot;
class ThroneTitleIco;

// A player's castle: the picture of its level or skin with the flags, water and effects
// of that level, the level badge, the owner's name and relation, burning, protection and
// kingdom title, the other-kingdom marker, and the arrival animation after a teleport.
class MapCastleObj : public MapDataObj {
public:
    // Cell states the castle draws; 6 to 23 carry a kingdom title (state - 6).
    static constexpr int32_t BURNING = 2;
    static constexpr int32_t PROTECT = 3;
    static constexpr int32_t FIRST_TITLE_STATE = 6;
    static constexpr int32_t LAST_TITLE_STATE = 23;

    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::Renderer> safeMask;
    // The castle picture when a skin is set.
    engine::Weak<engine::Renderer> skin;
    engine::Weak<engine::SceneObject> fire;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<CastleSlot> castle;
    // The relation dot of the name.
    engine::Weak<engine::UISprite> flag;
    engine::Weak<engine::SceneObject> titleGroup;
    engine::Weak<ThroneTitleIco> title;
    // Marks a castle from another kingdom.
    engine::Weak<engine::SceneObject> kvkTag;
    // Each named "a-b" for the castle levels a to b it serves.
    std::vector<engine::Weak<engine::SceneObject>> flagAnis;
    std::vector<engine::Weak<engine::SceneObject>> waterAnis;
    std::vector<engine::Weak<engine::SceneObject>> effets;
    engine::Weak<engine::SceneObject> kingSafetyEffect;
    // The level badge's background.
    engine::Weak<engine::UISprite> levelBG;
    // The arrival animation runs.
    bool isPlaying { false };
    // Moves the castle root from From to To; its end calls onCityTweenFinished.
    engine::Weak<engine::TweenPosition> tweenPosition;
    engine::Weak<engine::TrailRenderer> trailRenderer;
    // Smoke at arrival.
    engine::Weak<engine::SceneObject> partical;

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    // The castle draws no tile picture.
    void Layout() override { }
    void DisplayName() override;
    // The cell's states: burning, protection and kingdom title.
    void DisplayTexture() override;
    void UpdateColor(engine::Color color) override;
    void Hide() override;
    // Lifts or lowers the castle root rather than a picture.
    void Move(int32_t state, float time, float height) override;
    bool showLevel(MapTypeConstants mapType) override;
    // Whether it drew the owner's name.
    bool showName(MapTypeConstants mapType);

    // A skin shown without touching the cell record, until the next Show or CancelPreviewSkin.
    void PriviewSkin(int32_t itemId);
    void CancelPreviewSkin();

    void play();
    // Stops a running arrival animation at once.
    void reset();
    void onCityTweenFinished();
    void cityTrailStop();
    void citySmokeStop();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "MapCastleObj"; }

private:
    engine::SceneObject* CastleRoot() const;
    void UpdateSkin();
    void ChangeSkin(int32_t itemId);
    void ShowLevelAnimations(int32_t level);
    void HideAnimations();
    void ClearSkinTexture();
    void setLevel();
    void PlaceTitle();
    void ShowKingdomMarker();

    // Counts skin requests, so that only the latest one may still put its texture on.
    int32_t skinRequest { 0 };
};
