#pragma once
#include <string>

// Short texts of what the main scene shows, for the executable's dump: the city's buildings
// slot by slot with their type and the level their badge shows, and the HUD's values.
std::string CitySummaryText();
std::string HudSummaryText();
