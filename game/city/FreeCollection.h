#pragma once
#include "game/city/CollectionFlag.h"
#include <string_view>

namespace engine {
class UILabel;
}

// The flag offering a free finish of a construction job once its time left is within the
// free building time.
class FreeCollection final : public engine::Cloneable<FreeCollection, CollectionFlag> {
public:
    engine::Weak<engine::UILabel> free;

    // The fraction is not read: the job's time left decides.
    void SetPrecent(float percent) override;
    void OnCollection() override;

    std::string_view TypeName() const override { return "FreeCollection"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
