/*
 * Fills the level table of a building or of a research node. The mediator tells the two apart by
 * the type of the window data, and the view keeps the one and clears the other. The table is first
 * made as text cells, a header and one row per level found; RenderRows then stores the rows and
 * reloads the list. The list draws them through the callbacks set in Awake, which give the count,
 * the heights and the items.
 */
#include "game/city/BuildInfoDetails.h"
#include "content/GDSManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/city/BuildInfo.h"
#include "game/property/PropertyProxy.h"
#include "game/property/ResearchNode.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<BuildInfoDetails, BuildInfoDetailsMediator>();

using P = PropertyConstants;

// The alliance help time is no column of its own.
bool Listed(int32_t effect) { return PropertyProxy::GetProperyEnum(effect) != P::ALLIANCE_HELP_TIME; }

// Properties whose cells are percentages.
bool InPercent(P property)
{
    constexpr P percent[] = { P::RESOURCE_GETHERING_SPEED, P::TRAINING_SPEED, P::RESEARCH_SPEED, P::FORGING_SPEED, P::TRADE_TAX_RATE };
    return std::find(std::begin(percent), std::end(percent), property) != std::end(percent);
}

std::string Whole(int64_t value) { return ExtraMethods::FormatWithComma(value); }

}

void BuildInfoDetails::Awake()
{
    (void)registered;
    auto list = listView.Get();
    auto tmpl = itemTemplate.Get();
    if (tmpl && Object()) {
        // A hidden copy of the row template used for measuring: GetHeight has it work out a row's
        // height without disturbing a row on display.
        auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), ObjectPtr());
        copy->SetName("temp");
        copy->SetActive(false);
        temp = copy->GetComponent<BuildInfoDetailsItem>();
    }
    if (!list)
        return;
    list->Init();
    // The callbacks hold the page weakly, so the list does not keep it alive. Once the page is
    // gone they answer with no rows, no height and no item.
    const std::weak_ptr<BuildInfoDetails> weak = std::static_pointer_cast<BuildInfoDetails>(shared_from_this());
    list->numOfRows = [weak](ZRListView& l) {
        auto self = weak.lock();
        return self ? self->GetTotal(l) : 0;
    };
    list->heightForRowAtIndexPath = [weak](ZRListView& l, int index) {
        auto self = weak.lock();
        return self ? self->GetHeight(l, index) : 0.f;
    };
    list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto self = weak.lock();
        return self ? self->GetItem(l, index) : nullptr;
    };
}

// Either buildVO or researchNode is set, never both, since each setter clears the other; Level and
// IsSpecial rely on this.
void BuildInfoDetails::SetData(const ZRClient::BuildingPtr& building)
{
    buildVO = building;
    researchNode = nullptr;
    ShowTables();
}

void BuildInfoDetails::SetResearchData(const std::shared_ptr<ResearchNode>& node)
{
    researchNode = node;
    buildVO = nullptr;
    ShowResearchTables();
}

// The watchtower's table has one more column, with a text for each level. A research table is
// never special, because buildVO is null then.
bool BuildInfoDetails::IsSpecial() const { return buildVO && buildVO->type_id == static_cast<int32_t>(BuildingConstants::WATCHTOWER); }

int32_t BuildInfoDetails::Level() const
{
    if (buildVO)
        return buildVO->level;
    return researchNode ? researchNode->Level : 0;
}

void BuildInfoDetails::ShowTables()
{
    if (!buildVO)
        return;
    // Stays empty when the tables are not there or the lookup throws; the page then shows the
    // header without rows.
    GDSList<BuildingLevelGDS> levels;
    if (auto gds = GDSManager::Instance()) {
        try {
            levels = gds->GetBuildingLevels(buildVO->type_id);
        } catch (const std::exception& e) {
            ZRLog::PrintfError("BuildInfoDetails: " + std::string(e.what()));
        }
    }
    auto head = std::make_shared<ZRView::BuildingInfoDetailsVO>();
    head->cols.push_back(ZR::Translate("common.level"));
    // The headings follow the effects of the building's present level, the cells those of each
    // level in turn. Both leave out the same property through Listed, and they line up as long as
    // the levels name the same effects in the same order.
    for (const auto& [effect, value] : buildVO->effects())
        if (Listed(effect))
            head->cols.push_back(Utils::getPropertyName(effect));
    head->cols.push_back(ZR::Translate("common.power"));

    std::vector<ZRView::BuildingInfoDetailsPtr> list;
    // Entry n - 1 holds level n. An empty entry gives no row, and the rows after it keep their
    // true level number.
    for (size_t n = 1; n <= levels.size(); ++n) {
        const auto& level = levels[n - 1];
        if (!level)
            continue;
        auto row = std::make_shared<ZRView::BuildingInfoDetailsVO>();
        row->cols.push_back(std::to_string(n));
        for (const auto& [effect, value] : level->ParseEffect()) {
            if (!Listed(effect))
                continue;
            // The sign is dropped, so a reduction of 15 in a percentage property reads "15%".
            const int64_t amount = std::llabs(static_cast<long long>(value));
            row->cols.push_back(InPercent(PropertyProxy::GetProperyEnum(effect)) ? std::to_string(amount) + "%" : Whole(amount));
        }
        row->cols.push_back(Whole(level->REWARD_POWER));
        list.push_back(std::move(row));
    }
    // Added once the rows are complete, so the text comes last, after the power, in the header and
    // the rows alike. The first row takes the key "effect.watchtower-1.desc".
    if (IsSpecial()) {
        head->cols.push_back(ZR::Translate("effect.watchtower"));
        for (size_t n = 0; n < list.size(); ++n)
            list[n]->cols.push_back(ZR::Translate("effect.watchtower-" + std::to_string(n + 1) + ".desc"));
    }
    // The header is filled before the reload, because rows are measured and filled with the header
    // at hand.
    RenderHeader(head);
    RenderRows(std::move(list));
}

void BuildInfoDetails::ShowResearchTables()
{
    if (!researchNode)
        return;
    const std::string& id = researchNode->ID;
    const OrderedMap<int32_t, std::shared_ptr<ResearchLevelGDS>>* levels = nullptr;
    if (auto gds = GDSManager::Instance()) {
        try {
            levels = gds->researchLevelGDS().Find(id);
        } catch (const std::exception& e) {
            ZRLog::PrintfError("BuildInfoDetails: " + std::string(e.what()));
        }
    }
    // Reached when the tables are not there, when the lookup throws and when the id is unknown.
    if (!levels) {
        ZRLog::PrintfError("Research ID: " + id + " is error!");
        // An empty header and an empty list replace whatever the table showed before.
        RenderResearchHeader(std::make_shared<ZRView::BuildingInfoDetailsVO>());
        RenderRows({});
        return;
    }
    // The effect's heading is taken from level 1 and stays blank when that level is not in the
    // table.
    const auto* first = levels->Find(1);
    auto head = std::make_shared<ZRView::BuildingInfoDetailsVO>();
    head->cols = { ZR::Translate("common.level"), first && *first ? Utils::getPropertyName((*first)->EFFECT_1) : std::string(),
        ZR::Translate("common.power") };
    std::vector<ZRView::BuildingInfoDetailsPtr> list;
    // Levels are looked up by number, starting at 1, and a number without an entry is passed over.
    for (int32_t n = 1; n <= static_cast<int32_t>(levels->size()); ++n) {
        const auto* found = levels->Find(n);
        if (!found || !*found)
            continue;
        const ResearchLevelGDS& level = **found;
        const float value = std::fabs(level.EFFECT_1_VALUE);
        auto row = std::make_shared<ZRView::BuildingInfoDetailsVO>();
        // The property decides the form of the cell: where getPercent gives 1, the value is
        // rounded to a whole number with separators; otherwise it keeps its fraction, so -2.5
        // reads "2.5%".
        row->cols = { std::to_string(n),
            PropertyProxy::getPercent(level.EFFECT_1) == 1 ? Whole(ZR::RoundToInt(value)) : ZR::FloatText(value) + "%", Whole(level.REWARD_POWER) };
        list.push_back(std::move(row));
    }
    RenderResearchHeader(head);
    RenderRows(std::move(list));
}

void BuildInfoDetails::RenderHeader(const ZRView::BuildingInfoDetailsPtr& vo)
{
    // The header row is given no header to follow; the rows below receive this one in that
    // argument.
    if (auto row = header.Get())
        row->SetData(vo, buildVO ? buildVO->level : 0, IsSpecial(), nullptr);
}

void BuildInfoDetails::RenderResearchHeader(const ZRView::BuildingInfoDetailsPtr& vo)
{
    if (auto row = header.Get())
        row->SetData(vo, researchNode ? researchNode->Level : 0, false, nullptr);
}

void BuildInfoDetails::RenderRows(std::vector<ZRView::BuildingInfoDetailsPtr> list)
{
    // Stored before the reload, since the list's callbacks read the count and the cells from here.
    rows = std::move(list);
    if (auto l = listView.Get())
        l->ReloadData();
}

int BuildInfoDetails::GetTotal(ZRListView&) const { return static_cast<int>(rows.size()); }

float BuildInfoDetails::GetHeight(ZRListView&, int index)
{
    auto measure = temp.Get();
    // Without a measuring copy, or for an index outside the rows, the standard height is used.
    if (!measure || index < 0 || static_cast<size_t>(index) >= rows.size())
        return BuildInfoDetailsItem::ROW_HEIGHT;
    // Measured with the same cells, special flag and header that GetItem uses, so the height fits
    // what is shown.
    return static_cast<float>(measure->GetHeight(rows[static_cast<size_t>(index)], IsSpecial(), header.Get()));
}

std::shared_ptr<IListItem> BuildInfoDetails::GetItem(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        return nullptr;
    // A row no longer in use is taken first, and a new one is copied from the template just when
    // there is none of this type.
    auto row = std::dynamic_pointer_cast<BuildInfoDetailsItem>(list.DequeueReusableItem(std::string(BuildInfoDetailsItem::TYPE_NAME)));
    if (!row) {
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
        // The template waits hidden in the page; its copies show.
        if (row)
            row->SetVisible(true);
    }
    if (!row)
        return nullptr;
    // A reused row still carries its former index and cells, so both are set anew each time.
    row->SetItemIndex(index);
    if (buildVO || researchNode)
        row->SetData(rows[static_cast<size_t>(index)], Level(), IsSpecial(), header.Get());
    return row;
}

// A building is tried first, then a research node. A null pointer of either kind counts as no
// data, and the page then keeps its title and table.
void BuildInfoDetailsMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<BuildInfoDetails>(Page());
    if (const auto* building = std::any_cast<ZRClient::BuildingPtr>(&data); building && *building) {
        buildVO = *building;
        SetTitle(BuildInfo::TitleOf(*buildVO));
        if (view)
            view->SetData(buildVO);
        return;
    }
    if (const auto* node = std::any_cast<std::shared_ptr<ResearchNode>>(&data); node && *node) {
        // The title is the text on the node's own label, or empty when that label no longer
        // exists.
        auto label = (*node)->name.Get();
        SetTitle(label ? label->Text() : std::string());
        if (view)
            view->SetResearchData(*node);
    }
}
