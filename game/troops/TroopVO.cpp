#include "game/troops/TroopVO.h"
#include "core/utils/Translate.h"

namespace ZRClient {

std::string TroopVO::name() const { return ZR::Translate("troops." + std::to_string(type_id) + ".name"); }

}
