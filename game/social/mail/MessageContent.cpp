/*
 * Puts mail templates under the content area and destroys them again; only a template that was
 * really attached is recorded, so ClearContent destroys just what Add took in.
 */
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/BaseMessageContentTemplate.h"

void MessageContent::Add(const std::shared_ptr<BaseMessageContentTemplate>& tmpl)
{
    auto* area = Object();
    auto o = tmpl ? tmpl->ObjectPtr() : nullptr;
    if (!area || !o)
        return;
    o->SetParent(area->shared_from_this(), false);
    o->ResetTransform();
    o->SetActive(true);
    templates.push_back(tmpl);
}

void MessageContent::ClearContent()
{
    for (const auto& tmpl : templates)
        if (auto o = tmpl ? tmpl->ObjectPtr() : nullptr)
            engine::SceneObject::Destroy(o);
    templates.clear();
}
