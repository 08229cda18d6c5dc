#include "game/social/reports/TransportContent.h"
#include "core/utils/Translate.h"

namespace ZRClient {

ReportResourceVO TransportContent::wood() const { return { details.wood, ZR::Translate("common.wood.name") }; }
ReportResourceVO TransportContent::food() const { return { details.food, ZR::Translate("common.food.name") }; }
ReportResourceVO TransportContent::stone() const { return { details.stone, ZR::Translate("common.stone.name") }; }
ReportResourceVO TransportContent::ore() const { return { details.ore, ZR::Translate("common.ore.name") }; }

}
