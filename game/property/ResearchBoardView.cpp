/*
 * Runs the research board: captions its tabs, shows the running study with a countdown, and opens
 * the tree pages and the details page in its own window. The mediator forgets the last tree page
 * and calls initData, which fetches the job; UpdateWorker then draws it and starts a repeat of
 * UpdateTimeLeft each second. That repeat cancels itself when the job has run out or holds no
 * research. ShowTree remembers the page it opened, so that a research change can refill that page
 * while it is showing.
 */
#include "game/property/ResearchBoardView.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/property/ResearchProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"

namespace {

// Initialising this constant performs the registration that pairs the view with its mediator;
// Start mentions it only so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<ResearchBoardView, ResearchBoardViewMediator>();

void Text(const engine::Weak<engine::UILabel>& label, std::string_view key)
{
    if (auto l = label.Get())
        l->SetText(ZR::Translate(key));
}

}

// Covers the references that the template fills. The job and the remembered tree page are left out
// because they are set at run time; a new widget field needs its own entry here.
void ResearchBoardView::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto* label : { &resource, &cityDev, &military, &cityDef, &abilities, &fog, &craft, &lblDesc, &lblTime, &lblDetails })
        map.Remap(*label);
    map.Remap(workerGroup);
    map.Remap(progressBar);
    map.Remap(effects);
}

// Buttons and repeats find methods by these strings, so they must match the names given in the
// board's template and the UPDATE_TIME_LEFT passed to InvokeRepeating.
const engine::MethodTable& ResearchBoardView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ResearchBoardView>(ZRContent::Methods(),
        { { UPDATE_TIME_LEFT, &ResearchBoardView::UpdateTimeLeft }, { "onDetailsClick", &ResearchBoardView::onDetailsClick },
            { "onResourceClick", &ResearchBoardView::onResourceClick }, { "onCityDevClick", &ResearchBoardView::onCityDevClick },
            { "onMilitaryClick", &ResearchBoardView::onMilitaryClick }, { "onCityDefClick", &ResearchBoardView::onCityDefClick },
            { "onAbilitiesClick", &ResearchBoardView::onAbilitiesClick }, { "onFogClick", &ResearchBoardView::onFogClick },
            { "onCraftClick", &ResearchBoardView::onCraftClick } });
    return t;
}

void ResearchBoardView::Start()
{
    (void)registered;
    Text(resource, "common.resource");
    Text(cityDev, "city.development");
    Text(military, "common.military");
    Text(cityDef, "city.defense");
    Text(abilities, "common.abilities");
    Text(fog, "common.fog");
    Text(craft, "building.blacksmith.name");
    Text(lblDetails, "common.details");
}

void ResearchBoardView::initData()
{
    worker = ResearchView::RunningResearch();
    // Cancelled before the job is tested, so a refill starts with no pending repeat whether or not
    // it finds a job.
    CancelInvoke(UPDATE_TIME_LEFT);
    auto group = workerGroup.Get();
    if (!worker) {
        if (group)
            group->SetActive(false);
        return;
    }
    if (group)
        group->SetActive(true);
    UpdateWorker();
}

// Draws once straight away, since the repeat first fires after a second. The condition for
// starting it is the opposite of the one on which UpdateTimeLeft stops.
void ResearchBoardView::UpdateWorker()
{
    setEffect();
    UpdateTimeLeft();
    if (worker && worker->Lefttime() > 0 && worker->researchWorker)
        InvokeRepeating(UPDATE_TIME_LEFT, 1, 1);
}

void ResearchBoardView::setEffect()
{
    auto marks = effects.Get();
    if (!marks || !worker || !worker->researchWorker)
        return;
    const std::string kind = std::to_string(ResearchProxy::getResearchType(std::to_string(worker->researchWorker->t_id)));
    // The highlights are named by number in the template: a study of type 3 lights the child "3"
    // and darkens the others, and a type with no such child darkens them all.
    for (const auto& child : marks->Children())
        child->SetActive(child->Name() == kind);
}

void ResearchBoardView::UpdateTimeLeft()
{
    // Reached from the first draw as well as from the repeat, so a job that is already over hides
    // the group at once.
    if (!worker || worker->Lefttime() <= 0 || !worker->researchWorker) {
        CancelInvoke(UPDATE_TIME_LEFT);
        if (auto group = workerGroup.Get())
            group->SetActive(false);
        return;
    }
    auto research = ResearchProxy::Instance();
    if (auto l = lblDesc.Get(); l && research)
        l->SetText(research->getResearchName(std::to_string(worker->researchWorker->t_id)));
    if (auto l = lblTime.Get())
        l->SetText(Formatter::FormatTime(worker->Lefttime(), false));
    if (auto bar = progressBar.Get())
        bar->SetValue(worker->percent());
}

void ResearchBoardView::onDetailsClick()
{
    if (!worker || !worker->researchWorker)
        return;
    if (!m_detailsObject) {
        // An inactive object that only carries the node handed to the details page. It is made on
        // the first tap and reused with new values on later ones.
        m_detailsObject = engine::SceneObject::Create("detailsNode");
        m_detailsObject->SetActive(false);
        m_detailsNode = m_detailsObject->AddComponent<ResearchNode>();
    }
    const std::string id = std::to_string(worker->researchWorker->t_id);
    // The job holds the level being studied, while the node holds the level reached: a study
    // towards level 5 gives a node at level 4, and the details page then shows 5 as the next rank.
    m_detailsNode->set(id, worker->researchWorker->to_level - 1, ResearchProxy::getResearchType(id), false, true);
    // The payload must be exactly a shared pointer to ResearchNode, because the details page's
    // mediator casts to that type and leaves the page unfilled otherwise.
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::RESEARCHINFOVIEW_CONTENT), std::any(m_detailsNode));
}

void ResearchBoardView::ShowTree(std::string_view contentId)
{
    auto w = window.Get();
    if (!w)
        return;
    // Without a running job the page gets an empty payload rather than one holding a null pointer.
    w->ShowContent(std::string(contentId), worker ? std::any(worker) : std::any {});
    // Read after ShowContent, so that it is the page just opened. A page of another type leaves
    // the reference empty.
    researchView = std::dynamic_pointer_cast<ResearchView>(w->getCurrentContent());
}

void ResearchBoardView::onResourceClick() { ShowTree(ResearchResView::CONTENT); }
void ResearchBoardView::onCityDevClick() { ShowTree(ResearchCityDevView::CONTENT); }
void ResearchBoardView::onMilitaryClick() { ShowTree(ResearchMilitaryView::CONTENT); }
void ResearchBoardView::onCityDefClick() { ShowTree(ResearchCityDefView::CONTENT); }
void ResearchBoardView::onAbilitiesClick() { ShowTree(ResearchAbilitiesView::CONTENT); }
void ResearchBoardView::onFogClick() { ShowTree(ResearchFogView::CONTENT); }
void ResearchBoardView::onCraftClick() { ShowTree(ResearchCraftView::CONTENT); }

void ResearchBoardView::playerResearchChange()
{
    auto view = researchView.Get();
    // The remembered page may have been destroyed or hidden since it was opened; only one that is
    // visible in the scene is refilled, with the kind it already shows.
    if (view && view->Object() && view->Object()->ActiveInHierarchy())
        view->setData(worker, view->type);
}

// The details object is created by this view and not placed under the page, so it has to be
// destroyed here. It is null if details were never tapped.
void ResearchBoardView::OnDestroy()
{
    CancelInvoke(UPDATE_TIME_LEFT);
    if (m_detailsObject)
        engine::SceneObject::Destroy(m_detailsObject);
}

void ResearchBoardViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.research"));
    if (auto view = std::dynamic_pointer_cast<ResearchBoardView>(Page())) {
        // Cleared first, so that a tree page remembered from an earlier opening is not refilled by
        // a later research change.
        view->clearData();
        view->initData();
    }
}

ZR::MVC::NotificationInterests ResearchBoardViewMediator::ListNotificationInterests()
{
    return { { DefaultNotication::PLAYER_RESEARCH_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  // The board is hidden while its tree page shows; the page is what refills.
                  if (auto view = std::dynamic_pointer_cast<ResearchBoardView>(Page()); view && view->Object())
                      view->playerResearchChange();
              } } };
}
