#pragma once
#include <string>

namespace ZRClient {

// One bonus row: a property's name and value; a flat value has `isValue` set, a
// percentage not.
struct ReportBonus {
    std::string BonusName;
    bool displayArrow { false };
    float bonusValue { 0 };
    bool isValue { false };
};

}
