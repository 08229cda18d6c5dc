#include "game/player/PlayerServices.h"
#include "core/services/Service.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/IFTEProgress.h"
#include <memory>
#include <utility>

namespace {

class PlayerFTEProgress final : public IFTEProgress {
public:
    explicit PlayerFTEProgress(std::function<bool()> skipped) : m_skipped(std::move(skipped)) { }

    bool FTEComplete() const override
    {
        auto player = PlayerProxy::Instance();
        if (!player)
            return false;
        if (m_skipped && m_skipped())
            return true;
        return player->FTEComplete();
    }

private:
    std::function<bool()> m_skipped;
};

}

void InstallPlayerServices(std::function<bool()> tutorialSkipped)
{
    Service<IFTEProgress>::Install(std::make_shared<PlayerFTEProgress>(std::move(tutorialSkipped)));
}
