/*
 * Answers the tutorial question of the layers below through a stateless adapter over the player
 * proxy, and stores the skip callback before that adapter is installed.
 */
#include "game/player/PlayerServices.h"
#include "core/services/Service.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/IFTEProgress.h"
#include <memory>
#include <utility>

namespace {

class PlayerFTEProgress final : public IFTEProgress {
public:
    bool FTEComplete() const override { return PlayerProxy::FTEComplete(); }
};

}

void InstallPlayerServices(std::function<bool()> tutorialSkipped)
{
    PlayerProxy::tutorialSkipped = std::move(tutorialSkipped);
    Service<IFTEProgress>::Install(std::make_shared<PlayerFTEProgress>());
}
