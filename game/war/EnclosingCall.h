#pragma once
#include "engine/SceneObject.h"
#include <any>
#include <string>

namespace War {

// The operation of the nearest object, from this one up, that has it; nothing happens when
// none has it. A row reaches its list page or the navigation around it so.
inline bool CallEnclosing(engine::SceneObject* from, const std::string& operation, const std::any& arg = {})
{
    for (engine::SceneObject* o = from; o; o = o->Parent())
        if (o->SendMessage(operation, arg, false) > 0)
            return true;
    return false;
}

}
