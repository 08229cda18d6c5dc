/*
 * Builds the tabs of the territory dialog and opens the one asked for. The mediator's OnCreate
 * makes the pages, stores the tapped map cell in the static vo and then calls OpenTab. A page is
 * identified by its index in TABS written as text, which MakeTabs and OpenTab both rely on.
 */
#include "game/war/AllianceTerritory.h"
#include "content/resources/PrefabManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "game/map/MapCellVO.h"
#include "ui/frame/WindowPage.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <stdexcept>
#include <string>
#include <utility>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritory, AllianceTerritoryMediator>();

constexpr std::string_view OWNER = "AllianceTerritory";

// Keeps a tab's identity apart from its position: if tab 1 is left out, tab 2 keeps the id "2"
// while sitting at position 1.
std::string PageIdOf(size_t index) { return std::to_string(index); }

// The tab's template path; empty, with a warning, when the content has none.
std::string TemplateOf(std::string_view contentId)
{
    auto templates = PrefabManager::Instance();
    std::string path;
    try {
        if (templates)
            path = templates->GetContentPath(contentId);
    } catch (const std::out_of_range&) {
        path.clear();
    }
    // A path alone is not enough; the template must also load, or the tab would have nothing to
    // show.
    if (path.empty() || !engine::Resources::LoadTemplate(path)) {
        ZRLog::PrintfWarning(std::string(OWNER) + ": no template for the tab " + std::string(contentId) + ", the tab is left out");
        return {};
    }
    return path;
}

}

void AllianceTerritory::MakeTabs()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel || panel->NumPages() > 0)
        return;
    for (size_t i = 0; i < TABS.size(); ++i) {
        const std::string path = TemplateOf(TABS[i].contentId);
        if (!path.empty())
            AddWindowPage(panel, path, window, PageIdOf(i), ZR::Translate(TABS[i].titleKey), OWNER);
    }
    if (auto bar = panel->tab.Get())
        bar->setColorButtonColor(0);
}

void AllianceTerritory::OpenTab(int32_t index)
{
    auto panel = tabPage.Get();
    if (!panel || panel->NumPages() == 0)
        return;
    // A negative index would turn into a huge number when cast to size_t, so it gets an empty id,
    // which no page made here has.
    const std::string id = index >= 0 ? PageIdOf(static_cast<size_t>(index)) : std::string();
    if (!panel->ContainsPage(id)) {
        ZRLog::PrintfWarning(std::string(OWNER) + ": no tab " + std::to_string(index) + ", the first opens");
        panel->OpenPageAt(0, {});
        return;
    }
    panel->OpenPageAt(panel->GetPageIndex(id), {});
}

void AllianceTerritory::OnDisable()
{
    // Counterpart of setHNavigationWindowPaper in the mediator's OnCreate.
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void AllianceTerritory::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(tabPage);
}

void AllianceTerritoryMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.allianceterriory"));
    auto view = m_view.Get();
    if (!view || view->IsDestroyed())
        return;
    // Must come before OpenTab, which does nothing while the panel has no pages.
    view->MakeTabs();
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
    if (!data.has_value()) {
        // The cell is static and outlives the dialog, so one from an earlier opening has to be
        // cleared.
        AllianceTerritory::vo = nullptr;
        return;
    }
    using Opened = std::pair<std::shared_ptr<ZRClient::MapCellVO>, int32_t>;
    // any_cast matches the exact type: a pair with any other integer type as its second member
    // ends in the warning below.
    const auto* opened = std::any_cast<Opened>(&data);
    AllianceTerritory::vo = opened ? opened->first : nullptr;
    if (!opened) {
        ZRLog::PrintfWarning("AllianceTerritoryMediator: the dialog's data is no cell and tab");
        return;
    }
    view->OpenTab(opened->second);
}
