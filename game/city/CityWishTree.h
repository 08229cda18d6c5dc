#pragma once
#include "engine/Component.h"

// The wishing tree standing in the city; the wish tutorial moves the camera to it.
class CityWishTree final : public engine::Cloneable<CityWishTree> { };
