/*
 * Builds a text from the name and the body's type, not its value.
 */
#include "core/mvc/Notification.h"
#include "core/mvc/TypeName.h"

namespace ZR::MVC {

std::string Notification::ToString() const
{
    return "Notification Name: " + m_name + "\nBody:" + (m_body.has_value() ? DemangledName(m_body.type()) : std::string("null"));
}

}
