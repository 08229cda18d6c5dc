#pragma once
#include "core/utils/Translate.h"
#include "game/city/Worker.h"
#include "game/property/ResearchNode.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/ZRListViewShadow.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A research tree page: the researches of one kind as nodes under treeRoot, each named
// after its research id; the node of the running study carries its circle. A tapped node
// opens the information dialog in the page's window.
class ResearchView : public ZRContent {
public:
    engine::Weak<engine::SceneObject> content;
    engine::Weak<engine::SceneObject> treeRoot;
    engine::Weak<ZRListViewShadow> shadow;
    std::vector<std::shared_ptr<ResearchNode>> researchNodes;
    ZRClient::WorkerPtr worker;
    int32_t type { 0 };

    virtual float GetLeftItemX();
    virtual float GetRightItemX();
    virtual float GetRightItemWidth();

    // The job argument is not read: the page finds the running study itself.
    void setData(const ZRClient::WorkerPtr& job, int32_t kind);
    void setPlayerResearch(int32_t kind);
    void setResearchNode(const std::string& id, int32_t level);
    void onResearchNodeClick(std::shared_ptr<ResearchNode> node);
    void clearData() { }

    // The first busy research job of the city, or null.
    static ZRClient::WorkerPtr RunningResearch();

    void RemapReferences(const engine::ReferenceMap& map) override;
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }

private:
    bool m_collected { false };
};

// The seven pages: kind, title key, content id and mediator name of each.
#define ZR_RESEARCH_VIEWS(X)                                                                                               \
    X(ResearchResView, 1, "common.resource", "researchresview_content", true)                                          \
    X(ResearchMilitaryView, 2, "common.military", "researchmilitaryview_content", false)                               \
    X(ResearchCityDevView, 3, "city.development", "researchcitydevview_content", false)                                \
    X(ResearchCityDefView, 4, "city.defense", "researchcitydefview_content", false)                                    \
    X(ResearchAbilitiesView, 5, "common.abilities", "researchabilitiesview_content", false)                            \
    X(ResearchFogView, 6, "common.fog", "researchfogview_content", false)                                              \
    X(ResearchCraftView, 7, "building.blacksmith.name", "researchcraftview_content", false)

#define ZR_RESEARCH_VIEW_CLASS(Name, Kind, Title, Content, KeepsData)                                                     \
    class Name final : public engine::Cloneable<Name, ResearchView> {                                                     \
    public:                                                                                                              \
        static constexpr int32_t KIND = Kind;                                                                            \
        static constexpr std::string_view TITLE = Title;                                                                 \
        static constexpr std::string_view CONTENT = Content;                                                             \
        static constexpr std::string_view MEDIATOR = #Name "Mediator";                                                   \
        /* The resource page's mediator does not clear it before filling. */                                             \
        static constexpr bool KEEPS_DATA = KeepsData;                                                                    \
        std::string_view TypeName() const override { return #Name; }                                                     \
    };
ZR_RESEARCH_VIEWS(ZR_RESEARCH_VIEW_CLASS)
#undef ZR_RESEARCH_VIEW_CLASS

// A tree page's mediator: title, clear (not the resource page), fill with the opening
// job as data.
template <typename View>
class ResearchTreeMediator final : public ZRContentMediator {
public:
    explicit ResearchTreeMediator(const std::shared_ptr<View>& view) : ZRContentMediator(View::MEDIATOR, view) { }
    void OnCreate(const std::any& data) override
    {
        SetTitle(ZR::Translate(View::TITLE));
        auto view = std::dynamic_pointer_cast<View>(Page());
        if (!view)
            return;
        if (!View::KEEPS_DATA)
            view->clearData();
        const auto* job = std::any_cast<ZRClient::WorkerPtr>(&data);
        view->setData(job ? *job : nullptr, View::KIND);
    }
};
