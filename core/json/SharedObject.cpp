#include "core/json/SharedObject.h"
#include <memory>
#include <utility>

namespace ZR::Json {

SharedObject::SharedObject(boost::json::object object)
    : m_value(std::make_shared<const boost::json::value>(std::move(object), boost::json::storage_ptr()))
{
}

SharedObject::SharedObject(std::initializer_list<std::pair<boost::json::string_view, boost::json::value_ref>> entries)
    : SharedObject(boost::json::object(entries))
{
}

SharedObject::SharedObject(SharedValue value)
{
    if (value->is_object())
        m_value = std::move(value);
}

const boost::json::value& SharedObject::EmptyObject()
{
    static const boost::json::value empty(boost::json::object_kind);
    return empty;
}

}
