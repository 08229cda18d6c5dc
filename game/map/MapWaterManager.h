#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include <memory>
#include <vector>

// The endless water under the map: a grid of tiles one row and one column larger than
// the screen at the largest zoom-out, centred under the camera on a jump; as the camera
// moves, the row or column left behind moves to the side the camera heads for.
class MapWaterManager final : public engine::Component {
public:
    int32_t WIDTH { 800 };
    int32_t HEIGHT { 800 };
    engine::Weak<engine::Camera> curCamera;
    // The tile template; its local scale is the tile's size.
    std::shared_ptr<engine::SceneObject> waterItem;
    // [row][column] in screen order: row 0 farthest in +z, column 0 leftmost.
    std::vector<std::vector<std::shared_ptr<engine::SceneObject>>> waterTransforms;
    int32_t row { 0 };
    int32_t col { 0 };

    // Builds the grid once, for the screen of that moment.
    void Build();
    void Goto();
    void OnMoveCamera();
    void bottomToTop();
    void topToBottom();
    void rightToLeft();
    void leftToRight();
    engine::Vector3 leftTopPosition() const;
    engine::Vector3 rightTopPosition() const;
    engine::Vector3 leftBottomPosition() const;
    engine::Vector3 rightBottomPosition() const;
    // Strictly inside.
    static bool isPosInRect(engine::Vector3 position, engine::Rect rect);

    void Awake() override { Build(); }
    std::string_view TypeName() const override { return "MapWaterManager"; }
    bool WantsUpdate() const override { return false; }

private:
    bool IsVisible(engine::Vector3 world) const;
    engine::Vector3 Corner(int32_t i, int32_t j, int32_t sx, int32_t sz) const;
};
