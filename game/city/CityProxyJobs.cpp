// The job actions the city offers on its own flags and bars.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/city/CityProxy.h"

void CityProxy::PressHelpJob(const ZRClient::WorkerPtr& w)
{
    if (!w)
        return;
    auto help = AllianceHelpProxy::Instance();
    if (!help)
        return;
    // The overlay keeps no help flags yet, so there is none to take down or restore.
    help->SendAllianceHelp(w->id);
}
