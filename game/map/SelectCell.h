#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <memory>

// The selection marker: a highlight on the tapped cell, whose object it lifts while the
// cell is selected.
class SelectCell final : public engine::Component {
public:
    float time { 0.1f };
    float height { 10 };
    engine::Weak<engine::SceneObject> selectCell;
    engine::Weak<engine::SceneObject> currentObj;

    // Selects a cell's object; none deselects and hides the highlight.
    void Show(const std::shared_ptr<engine::SceneObject>& hitObj);
    void ShowObj(const std::shared_ptr<engine::SceneObject>& obj);
    void HideObj(const std::shared_ptr<engine::SceneObject>& obj);

    void Awake() override;
    std::string_view TypeName() const override { return "SelectCell"; }
    bool WantsUpdate() const override { return false; }

private:
    void MoveCellOf(const std::shared_ptr<engine::SceneObject>& obj, int32_t state);
};
