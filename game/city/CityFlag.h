/*
 * Holds weak references to the flag templates, so it does not keep them alive and a reader has to
 * check each one before using it.
 */
#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

class CollectionFlag;

// The holder of the overlay's twelve flag templates.
class CityFlag final : public engine::Cloneable<CityFlag> {
public:
    engine::Weak<CollectionFlag> woodPrefab, foodPrefab, stonePrefab, oreFlag, troopFlag, trapFlag, hospitalFlag, castleFireFlag,
        helpFlag, freeFlag, equipFlag, peddlerFlag;

    std::string_view TypeName() const override { return "CityFlag"; }
    bool WantsUpdate() const override { return false; }
};
