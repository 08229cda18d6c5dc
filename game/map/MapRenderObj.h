#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/map/IMapBaseObj.h"
#include "game/map/IMoveObj.h"
#include <memory>
#include <string>

namespace engine {
class Renderer;
}

// The common base of map objects drawn with one main picture: Show lays the picture out
// and draws the record's name, path and texture; kinds override the steps they change.
class MapRenderObj : public engine::Component, public IMapBaseObj, public IMoveObj {
public:
    // Draws the main picture; its material takes the texture and colour.
    engine::Weak<engine::Renderer> tile;
    // Shared with the cell cache; never copied here.
    std::shared_ptr<ZRClient::MapCellVO> vo;
    std::string tilePath;
    // 1 raised; anything else resting.
    int32_t moveState { -1 };
    // Working copies of the picture's local scale and position during Layout.
    engine::Vector3 scale {};
    engine::Vector3 pos {};

    void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) override;
    virtual void Layout();
    virtual void LayoutWithMove() { }
    virtual void Display();
    virtual void DisplayName();
    virtual void DisplayPath() = 0;
    virtual void DisplayTexture();
    virtual void UpdateColor(engine::Color color);
    void Hide() override;
    void Move(int32_t state, float time, float height) override;

    std::string_view TypeName() const override { return "MapRenderObj"; }
    bool WantsUpdate() const override { return false; }

protected:
    // The picture's scene object; null without a picture.
    engine::SceneObject* Picture() const;
};
