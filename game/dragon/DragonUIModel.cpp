/*
 * Clones a dragon model under a holder and prepares the clone for a dialog.
 */
#include "game/dragon/DragonUIModel.h"
#include "engine/Layers.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "ui/widgets/DepthAdjust.h"

DragonUIModel DragonUIModel::Show(const engine::Template& model, const std::shared_ptr<engine::SceneObject>& holder)
{
    DragonUIModel shown;
    shown.copy = engine::SceneObject::Instantiate(model, holder);
    shown.copy->SetActive(true);
    shown.copy->SetLayerRecursively(engine::Layers::NameToLayer("UI"));
    shown.copy->ResetTransform();
    // Set after ResetTransform, so that the reset can't undo it.
    shown.copy->SetLocalScale({ 50, 50, 50 });
    shown.depth = shown.copy->GetComponentInChildren<DepthAdjust>(true);
    // Models without an adjuster leave depth null, which users of the result must expect.
    if (shown.depth)
        shown.depth->SetEnabled(true);
    return shown;
}
