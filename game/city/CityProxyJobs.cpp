// The job actions the city offers on its own flags and bars. Each takes its flag down at
// once and marks the job pending in the overlay, then asks the server; the answer removes
// the flag for good or, on an error, lets the next refresh show it again.
#include "game/alliance/AllianceHelpProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/InCityUI.h"
#include "game/mainscene/MainGame.h"

namespace {

// The main scene's city overlay; null without a main scene, city or overlay.
std::shared_ptr<InCityUI> Overlay()
{
    auto game = MainGame::Instance();
    auto city = game ? game->city.Get() : nullptr;
    return city ? city->cityUI.Get() : nullptr;
}

template <typename F>
void WithOverlay(F&& f)
{
    if (auto overlay = Overlay())
        f(*overlay);
}

}

void CityProxy::PressHelpJob(const ZRClient::WorkerPtr& w)
{
    if (!w)
        return;
    const int64_t id = w->id;
    WithOverlay([id](InCityUI& o) { o.RemoveHelp(id); });
    auto help = AllianceHelpProxy::Instance();
    if (!help) {
        WithOverlay([id](InCityUI& o) { o.ShowHelpFinal(id); });
        return;
    }
    help->SendAllianceHelp(
        id, [id] { WithOverlay([id](InCityUI& o) { o.RemoveHelpFinal(id); }); },
        [id] { WithOverlay([id](InCityUI& o) { o.ShowHelpFinal(id); }); });
}

void CityProxy::PressFreeJob(const ZRClient::WorkerPtr& w)
{
    if (!w)
        return;
    const int64_t id = w->id;
    WithOverlay([id](InCityUI& o) { o.RemoveFree(id); });
    auto net = NetProxy::Instance();
    if (!net) {
        WithOverlay([id](InCityUI& o) { o.ShowFreeFinal(id); });
        return;
    }
    net->OnInstantJob(
        w, w->Lefttime(), 0, [id] { WithOverlay([id](InCityUI& o) { o.RemoveFreeFinal(id); }); },
        [id](const NetProxy::Error*) { WithOverlay([id](InCityUI& o) { o.ShowFreeFinal(id); }); });
}
