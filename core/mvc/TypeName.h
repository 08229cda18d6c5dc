#pragma once
#include <string>
#include <typeinfo>

namespace ZR::MVC {

// A readable class name for error texts ("ZR::MVC::Controller").
std::string DemangledName(const std::type_info& type);

}
