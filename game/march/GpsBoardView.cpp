/*
 * Fills the locations board and turns its five buttons into page changes of the window that holds
 * it. Awake sets the button texts; a click then reaches its handler, listed by name in Methods,
 * and ends in ShowContent on that same window. Four of the handlers go through ShowList, which
 * packs a number for the target page, while bookmarks open with no data.
 */
#include "game/march/GpsBoardView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <any>
#include <map>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<GpsBoardView, GpsBoardViewMediator>();

}

const engine::MethodTable& GpsBoardView::Methods() const
{
    // Built on the first call and shared by all instances; starting from ZRContent::Methods()
    // keeps the inherited names in the table.
    static const engine::MethodTable t = engine::MethodTable::Of<GpsBoardView>(ZRContent::Methods(),
        { { "OnBookmark", &GpsBoardView::OnBookmark }, { "OnOutposts", &GpsBoardView::OnOutposts }, { "OnMonsters", &GpsBoardView::OnMonsters },
            { "OnResources", &GpsBoardView::OnResources }, { "OnCampsites", &GpsBoardView::OnCampsites } });
    return t;
}

void GpsBoardView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    for (auto* l : { &lblBookmark, &lblOutposts, &lblMonsters, &lblResources, &lblCampsites })
        map.Remap(*l);
}

void GpsBoardView::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblBookmark, ZR::Translate("common.bookmark"));
    ViewEvents::SetText(lblOutposts, ZR::Translate("common.fogtower"));
    ViewEvents::SetText(lblMonsters, ZR::Translate("common.abilities"));
    ViewEvents::SetText(lblResources, ZR::Translate("common.resource"));
    ViewEvents::SetText(lblCampsites, ZR::Translate("common.barbariancamp"));
}

void GpsBoardView::ShowList(std::string_view content, int32_t mainType)
{
    // The receiving page has to unpack exactly this map type and an int32_t, because any_cast does
    // not convert between types.
    if (auto w = window.Get())
        w->ShowContent(std::string(content), std::any(std::map<std::string, std::any> { { "mainType", std::any(mainType) } }));
}

void GpsBoardView::OnBookmark()
{
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::BOOKMARK_NAVIGATION), std::any());
}

void GpsBoardView::OnOutposts() { ShowList(ContentID::MAPTOWER_NAVIGATION, 3); }
// Monsters, resources and camps open the same list page, so the number alone tells them apart: 2,
// 1 and 5.
void GpsBoardView::OnMonsters() { ShowList(ContentID::GPS_FIND_LIST, 2); }
void GpsBoardView::OnResources() { ShowList(ContentID::GPS_FIND_LIST, 1); }
void GpsBoardView::OnCampsites() { ShowList(ContentID::GPS_FIND_LIST, 5); }

void GpsBoardViewMediator::OnCreate(const std::any&) { SetTitle(ZR::Translate("common.gps")); }
