/*
 * Fills a research tree page and brings its nodes in line with the player's data. A mediator,
 * registered here for each of the seven page classes, calls setData, which resets the nodes, marks
 * the running study and then lays the held levels over the zeros. The nodes are gathered from
 * treeRoot once and reused by later fills. Taps arrive through the method table and open the
 * information dialog in the page's window.
 */
#include "game/property/ResearchView.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "game/city/CityProxy.h"
#include "game/property/ResearchProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"

namespace {
// Makes one constant per page, such as registeredResearchFogView, whose initializer does the
// registering while the program's statics are set up.
#define ZR_RESEARCH_VIEW_REGISTER(Name, Kind, Title, Content, KeepsData)                                                  \
    const bool registered##Name = ZR::MVC::RegisterAttribute::Register<Name, ResearchTreeMediator<Name>>();
ZR_RESEARCH_VIEWS(ZR_RESEARCH_VIEW_REGISTER)
#undef ZR_RESEARCH_VIEW_REGISTER

void KeepRegistrations()
{
#define ZR_RESEARCH_VIEW_USE(Name, Kind, Title, Content, KeepsData) (void)registered##Name;
    ZR_RESEARCH_VIEWS(ZR_RESEARCH_VIEW_USE)
#undef ZR_RESEARCH_VIEW_USE
}
}

float ResearchView::GetLeftItemX()
{
    auto o = content.Get();
    return o ? o->LocalPosition().x : 0;
}

// Left and right share one x, and an override of GetLeftItemX moves both.
float ResearchView::GetRightItemX() { return GetLeftItemX(); }

float ResearchView::GetRightItemWidth()
{
    auto o = content.Get();
    auto box = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->Size().x : 0;
}

void ResearchView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(content);
    map.Remap(treeRoot);
    map.Remap(shadow);
}

const engine::MethodTable& ResearchView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ResearchView>(
        ZRContent::Methods(), { { std::string(ResearchNode::NODE_CLICK), &ResearchView::onResearchNodeClick } });
    return t;
}

ZRClient::WorkerPtr ResearchView::RunningResearch()
{
    auto city = CityProxy::Instance();
    if (!city)
        return nullptr;
    for (const auto& job : city->GetWorkers(WorkerType::RESEARCH))
        if (job && job->isBusy())
            return job;
    return nullptr;
}

void ResearchView::setData(const ZRClient::WorkerPtr&, int32_t kind)
{
    KeepRegistrations();
    worker = RunningResearch();
    type = kind;
    if (!m_collected) {
        m_collected = true;
        if (auto root = treeRoot.Get())
            researchNodes = root->GetComponentsInChildren<ResearchNode>(true);
    }
    // The payload is tested here because the loop below reads t_id through it without a further
    // check.
    const bool circled = worker && worker->Lefttime() > 0 && worker->researchWorker;
    for (const auto& node : researchNodes) {
        if (!node->Object())
            continue;
        // The object's name is the research id. Level 0 is the base state: without it a research
        // no longer held would keep the level of an earlier fill.
        node->set(node->Object()->Name(), 0, type, false, true);
        if (circled && std::to_string(worker->researchWorker->t_id) == node->ID)
            node->PlayEffect(worker);
        else
            node->StopEffect();
    }
    setPlayerResearch(type);
    if (auto s = shadow.Get()) {
        // The shadow stores these callbacks, so they hold the page weakly and do not keep it
        // alive; once it is gone they answer 0.
        engine::Weak<ResearchView> self(std::static_pointer_cast<ResearchView>(shared_from_this()));
        s->GetLeftItemX = [self] { auto v = self.Get(); return v ? v->GetLeftItemX() : 0.f; };
        s->GetRightItemX = [self] { auto v = self.Get(); return v ? v->GetRightItemX() : 0.f; };
        s->GetRightItemWidth = [self] { auto v = self.Get(); return v ? v->GetRightItemWidth() : 0.f; };
        s->UpdateShadow();
    }
}

void ResearchView::setPlayerResearch(int32_t kind)
{
    auto research = ResearchProxy::Instance();
    const auto* levels = research ? research->getResearchsByType(kind) : nullptr;
    if (!levels)
        return;
    // Levels below 1 can be skipped because setData has already put every node at 0.
    for (const auto& [id, level] : *levels)
        if (level >= 1)
            setResearchNode(id, level);
}

void ResearchView::setResearchNode(const std::string& id, int32_t level)
{
    // An id with no node on this page is passed over.
    for (const auto& node : researchNodes)
        if (node->ID == id) {
            node->set(id, level, type, false, true);
            return;
        }
}

void ResearchView::onResearchNodeClick(std::shared_ptr<ResearchNode> node)
{
    if (!node)
        return;
    // The node itself travels as the dialog's data, so the receiver has to any_cast to exactly
    // std::shared_ptr<ResearchNode>.
    if (auto w = window.Get())
        w->ShowContent(std::string(ContentID::RESEARCHINFOVIEW_CONTENT), std::any(node));
}
