/*
 * Finishes a page template in one call, so the size, the view and the mediator registration go on
 * the same root object.
 */
#include "game/social/ReportLayout.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/SceneObject.h"

void ReportLayout::Page(const std::shared_ptr<engine::SceneObject>& root, const std::shared_ptr<engine::Component>& view, int32_t height, bool mediator)
{
    root->AddComponent<ReportLayout>()->height = height;
    root->Attach(view);
    if (mediator)
        root->AddComponent<__RegisterMediator>();
}
