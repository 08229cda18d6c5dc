/*
 * Adapts the segment lookup of ACTIVITY_STAGE to the IActivityStage interface and installs it as a
 * service, so callers depend on the interface alone.
 */
#include "game/events/EventServices.h"
#include "core/services/IActivityStage.h"
#include "core/services/Service.h"
#include "game/events/activity/ACTIVITY_STAGE.h"
#include <memory>

namespace {
class ActivityStage final : public IActivityStage {
public:
    std::vector<float> GetSegments(int32_t count) override { return ACTIVITY_STAGE::GetSegments(count); }
};
}

void InstallEventServices()
{
    Service<IActivityStage>::Install(std::make_shared<ActivityStage>());
}
