#pragma once
#include "game/alliance/AllianceStoreItemVO.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One section of the alliance store: 10 always on sale, 0 stocked, 20 and above the
// catalogue's.
struct AllianceStoreVO {
    explicit AllianceStoreVO(int32_t section = 0) : catalog(section) { }

    int32_t catalog { 0 };
    std::vector<AllianceStoreItemPtr> storeItems;

    std::string CatalogType() const;
    // The row's height in the list: four items a line.
    int32_t height() const;
};

using AllianceStorePtr = std::shared_ptr<AllianceStoreVO>;
