/*
 * Passes the taps of the list's rows on to whoever listens, and writes the window title on each
 * showing. A row sends its message up by name, the method table finds the handler, and the handler
 * raises the matching event with the building record.
 */
#include "game/city/BuildList.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/city/BuildListMediator.h"
#include "core/utils/Translate.h"
#include "game/city/BuildListItem.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"

namespace {
// In the view's source, which the template links in.
const bool registered = ZR::MVC::RegisterAttribute::Register<BuildList, BuildListMediator>();
}

const engine::MethodTable& BuildList::Methods() const
{
    (void)registered;
    // The names must equal those the rows send upwards. The base class's table is chained in, so
    // its methods stay reachable.
    static const engine::MethodTable t = engine::MethodTable::Of<BuildList>(ZRContent::Methods(),
        { { "OnInfoClick", &BuildList::OnInfoClick }, { "OnBuildClick", &BuildList::OnBuildClick } });
    return t;
}

void BuildList::Show(const std::any& data, bool)
{
    ZRContent::Show(data, false);
    auto w = window.Get();
    if (auto head = w ? w->head.Get() : nullptr)
        head->setTitle(ZR::Translate("dialogs.buildinglist.title"));
}

void BuildList::OnInfoClick(const std::any& vo)
{
    // The pointer form of the cast gives null for any other content instead of throwing, so a
    // foreign message is dropped.
    if (const auto* building = std::any_cast<ZRClient::BuildingPtr>(&vo); building && !OnInfoHandler.Empty())
        OnInfoHandler.Raise(*building);
}

void BuildList::OnBuildClick(const std::any& vo)
{
    if (const auto* building = std::any_cast<ZRClient::BuildingPtr>(&vo); building && !OnBuildHandler.Empty())
        OnBuildHandler.Raise(*building);
}
