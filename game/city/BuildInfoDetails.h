#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildInfoDetailsItem.h"
#include "game/city/BuildingInfoDetailsVO.h"
#include "game/city/BuildingVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class ResearchNode;
class ZRListView;

// The level table ("buildinginfodetails"): for every level of a building type the values
// of its effects and the power it grants, or the same for the levels of a research; the
// present level's row highlighted.
class BuildInfoDetails final : public ZRContent {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<BuildInfoDetailsItem> header;
    engine::Weak<BuildInfoDetailsItem> itemTemplate;
    ZRClient::BuildingPtr buildVO;
    std::vector<ZRView::BuildingInfoDetailsPtr> rows;
    // A hidden copy of the template that measures row heights.
    engine::Weak<BuildInfoDetailsItem> temp;
    std::shared_ptr<ResearchNode> researchNode;

    void SetData(const ZRClient::BuildingPtr& building);
    void SetResearchData(const std::shared_ptr<ResearchNode>& node);
    void ShowTables();
    void ShowResearchTables();
    void RenderHeader(const ZRView::BuildingInfoDetailsPtr& vo);
    void RenderResearchHeader(const ZRView::BuildingInfoDetailsPtr& vo);
    void RenderRows(std::vector<ZRView::BuildingInfoDetailsPtr> list);

    std::shared_ptr<IListItem> GetItem(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const;
    float GetHeight(ZRListView& list, int index);
    // The watchtower's table lines its cells up with the header and wraps the last one.
    bool IsSpecial() const;

    void Awake() override;
    std::string_view TypeName() const override { return "BuildInfoDetails"; }
    bool WantsUpdate() const override { return false; }

private:
    // The level the highlighted row shows: the building's or the research's.
    int32_t Level() const;
};

class BuildInfoDetailsMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BuildInfoDetailsMediator";
    explicit BuildInfoDetailsMediator(const std::shared_ptr<BuildInfoDetails>& view) : ZRContentMediator(NAME, view) { }

    ZRClient::BuildingPtr buildVO;

    // A building record or a research node; anything else opens nothing.
    void OnCreate(const std::any& data) override;
};
