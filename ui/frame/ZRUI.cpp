/*
 * Builds children for frame elements from templates and destroys them. Add is AddObject plus a
 * lookup of the child's ZRUI, so code that needs a different component calls AddObject.
 */
#include "ui/frame/ZRUI.h"
#include "core/utils/ExtraMethods.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

std::shared_ptr<engine::SceneObject> ZRUI::AddObject(const std::string& path)
{
    auto tmpl = engine::Resources::LoadTemplate(path);
    auto self = ObjectPtr();
    if (!tmpl || !self) {
        ZRLog::PrintfError("ZRUI.Add: no template at \"" + path + "\"");
        return nullptr;
    }
    auto child = engine::SceneObject::Instantiate(*tmpl, self);
    ExtraMethods::Reset(child.get());
    return child;
}

std::shared_ptr<ZRUI> ZRUI::Add(const std::string& path)
{
    auto child = AddObject(path);
    return child ? child->GetComponent<ZRUI>() : nullptr;
}

void ZRUI::Remove(const std::shared_ptr<ZRUI>& child)
{
    // A null child, or one that no longer has an object, is ignored.
    if (child && child->ObjectPtr())
        engine::SceneObject::Destroy(child->ObjectPtr());
}
