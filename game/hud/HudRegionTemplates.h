#pragma once
#include "engine/SceneObject.h"
#include <memory>

class Bottom;
class BottomLeft;
class BottomRight;
class Chrome;
class Left;
class RightButtonList;
class Top;

// The HUD's screen regions as the main scene lays them out, with the named children their
// components bind.
namespace HudRegionTemplates {

// Every region, under parent, held by the HUD's fields.
void BuildRegions(Chrome& chrome, const std::shared_ptr<engine::SceneObject>& parent);

// The march panel; it registers the march bar's template it loads on first use.
std::shared_ptr<Left> BuildLeft(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<Bottom> BuildBottom(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<BottomLeft> BuildBottomLeft(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<BottomRight> BuildBottomRight(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<RightButtonList> BuildRightButtonList(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<Top> BuildTop(const std::shared_ptr<engine::SceneObject>& parent);
// The march bar "Prefabs/UI/Chrome/WorkerBar".
void RegisterWorkerBar();

}
