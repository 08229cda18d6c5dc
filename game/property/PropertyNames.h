#pragma once
#include <cstdint>
#include <string>

// The declared name of a PropertyConstants value ("TROOP_ATTACK"); the decimal text of an
// id the enumeration does not name.
std::string PropertyConstantsName(int32_t id);
