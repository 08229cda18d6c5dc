#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include <string>
#include <utility>

namespace ZRClient {

// A flag's name and icon; nothing reads it yet.
struct AllianceFlagVO : ZRClientVO {
    AllianceFlagVO() = default;
    AllianceFlagVO(ZR::OutsideText name, std::string imgIco) : name(std::move(name)), imgIco(std::move(imgIco)) { }
    ZR::OutsideText name;
    std::string imgIco;
};

}
