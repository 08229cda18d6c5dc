#include "core/json/SharedValue.h"
#include <boost/json/monotonic_resource.hpp>

namespace ZR::Json {

SharedValue SharedValue::Copy(const boost::json::value& value)
{
    return SharedValue(std::make_shared<const boost::json::value>(value, boost::json::make_shared_resource<boost::json::monotonic_resource>()));
}

}
