/*
 * Fills the information dialog for one research: its current and next rank, gains, cost, and
 * either the study buttons, the unmet requirements or the bar of the running job. initData does a
 * full refill, and its steps build on each other: ShowValues finds the next level, ShowMode
 * chooses what to offer, PlaceMarks arranges the requirement line, and ShowJob may override that
 * choice. The mediator calls it on opening and again when resources, jobs or researches change.
 * The buttons then send the level and price that the last refill left in the view.
 */
#include "game/property/ResearchInfoView.h"
#include "content/LanguageManager.h"
#include "content/tables/ResearchTables.h"
#include "content/text/ZRRTL.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/GoldPrice.h"
#include "core/utils/Formatter.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/NumberText.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerBarTemplate.h"
#include "game/city/WorkerNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/QuickShopVO.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/property/FillText.h"
#include "game/property/PropertyProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/TopWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <cmath>
#include <vector>

namespace {

// Registers the pair while statics are initialised; initData refers to it so that it is not an
// unused constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<ResearchInfoView, ResearchInfoViewMediator>();

constexpr float RANK_GAP = 16;
constexpr float COST_GAP = 32;
constexpr float COST_OFFSET = 26;
constexpr int32_t ICON_GAP = 5;
constexpr int32_t GAIN_GAP = 5;
constexpr float MARK_MARGIN = 50;
constexpr float MARK_TEXT_GAP = 10;

// A scene object is switched directly, and a component through the object it sits on. An empty
// reference is ignored, so callers need no test of their own.
template <typename W>
void Active(const engine::Weak<W>& w, bool on)
{
    if (auto p = w.Get()) {
        if constexpr (std::is_base_of_v<engine::SceneObject, W>)
            p->SetActive(on);
        else
            p->Object()->SetActive(on);
    }
}

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

engine::Color Hex(std::string_view hex)
{
    // White is the colour that stays if the parser writes none.
    engine::Color c = engine::Color::White();
    engine::TextMeasurer::ParseColor(hex, c);
    return c;
}

// A translated piece, shaped for right-to-left display when the language reads so.
std::string Piece(std::string_view key, const std::map<std::string, std::string>& args = {})
{
    std::string text = ZR::Translate(key, args);
    return LanguageManager::isGameLangRTL() ? ZRRTL::Convert(text) : text;
}

// A missing bar or background counts as height 0, which only draws the rows closer together.
float BackgroundHeight(const engine::Weak<engine::UIProgressBar>& bar)
{
    auto b = bar.Get();
    auto bg = b ? b->Background.Get() : nullptr;
    return bg ? static_cast<float>(bg->Height()) : 0;
}

}

// workerBar may still be empty here, as ShowJob builds it on first need. The next level's data is
// not a widget and is found anew by each refill.
void ResearchInfoView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(mainResearch);
    for (auto* l : { &researchDescLabel, &thisRankLabel, &nextRankLabel, &nextExpLabel, &nextExpNumberLabel, &nextPowerLabel, &nextPowerNumberLabel,
             &requirementLabel, &researchLabel, &researchTimeLabel, &lblOriginalTime, &instantResearchLabel, &instantResearchGoldLabel })
        map.Remap(*l);
    map.Remap(thisRankProgress);
    map.Remap(nextRankProgress);
    for (auto* s : { &timeContainer, &icoTime, &goldContainer, &icoGold, &icoLock, &icoMax })
        map.Remap(*s);
    for (auto* o : { &buttonsGO, &requirementGO, &nextsGO, &next_rank, &workerGroup, &busyObject, &detailButton, &content })
        map.Remap(*o);
    map.Remap(cost);
    map.Remap(workerBar);
    map.Remap(scrollView);
    map.Remap(shadow);
}

// The template binds its three buttons by these names.
const engine::MethodTable& ResearchInfoView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ResearchInfoView>(ZRContent::Methods(),
        { { "OnClickResearch", &ResearchInfoView::OnClickResearch }, { "OnClickInstantResearch", &ResearchInfoView::OnClickInstantResearch },
            { "OnClickResearchInfo", &ResearchInfoView::OnClickResearchInfo } });
    return t;
}

float ResearchInfoView::GetTopItemY()
{
    auto o = content.Get();
    return o ? o->LocalPosition().y : 0;
}

// To the edge shadows the scrolled content is a single item, so its top and bottom items share one
// position.
float ResearchInfoView::GetBottomItemY() { return GetTopItemY(); }

// Does nothing without the research data, a source node and the large node. The order of the calls
// below matters: each one reads what an earlier one left behind.
void ResearchInfoView::initData(const std::shared_ptr<ResearchNode>& main)
{
    (void)registered;
    auto research = ResearchProxy::Instance();
    auto big = mainResearch.Get();
    if (!research || !main || !big)
        return;
    // The edge shadows measure the scrolled content through the view.
    if (auto s = shadow.Get(); s && !s->GetTopItemY) {
        // The callbacks hold the view weakly, so the shadow does not keep it alive; once the view
        // is gone they report 0. They are installed on the first fill only.
        std::weak_ptr<ResearchInfoView> weak = std::static_pointer_cast<ResearchInfoView>(shared_from_this());
        const auto read = [weak](float (ResearchInfoView::*measure)()) {
            return [weak, measure] {
                auto view = weak.lock();
                return view ? ((*view).*measure)() : 0.0f;
            };
        };
        s->GetTopItemY = read(&ResearchInfoView::GetTopItemY);
        s->GetBottomItemY = read(&ResearchInfoView::GetBottomItemY);
        s->GetBottomItemHeight = read(&ResearchInfoView::GetBottomHeight);
    }
    if (auto scroll = scrollView.Get())
        scroll->ResetPosition();
    // PlaceMarks may have switched this label to a fixed width on an earlier fill. Free sizing is
    // restored so that the new text is measured at its full width.
    if (auto label = requirementLabel.Get()) {
        label->SetText("");
        label->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
    }
    // The lock is the default mark; ShowMode swaps it for the other one at the highest level.
    Active(icoMax, false);
    Active(icoLock, true);
    // Dropped first, so that a node at its highest level does not keep the next level of an
    // earlier fill. ShowValues sets it again where there is one.
    nextResearchVO = nullptr;

    const bool hasNext = main->Level < main->maxLevel;
    big->set(main->ID, main->Level, main->Type, false, false);
    Text(researchDescLabel, research->getResearchDesc(main->ID));

    float descY = 0;
    float descHeight = 0;
    if (auto desc = researchDescLabel.Get()) {
        descY = desc->Object()->LocalPosition().y;
        // Read after the text has been set, since the label's height follows its text.
        descHeight = static_cast<float>(desc->Height());
    }
    // With the description at y 0 and 40 high and a bar background of 30, the rank labels go to 0
    // - 40 - 15 - 16 = -71.
    const float rankY = descY - descHeight - static_cast<float>(static_cast<int32_t>(BackgroundHeight(thisRankProgress) / 2)) - RANK_GAP;
    for (const auto* label : { &thisRankLabel, &nextRankLabel })
        if (auto l = label->Get()) {
            auto at = l->Object()->LocalPosition();
            l->Object()->SetLocalPosition({ at.x, rankY, at.z });
        }
    auto row = ResearchProxy::getResearchGDS(main->ID);
    // A research with a single level, or without a table row, gets no details button.
    Active(detailButton, row && row->MAX_LEVEL > 1);

    ShowValues(*main, hasNext, descY, descHeight);
    ShowMode(*main, hasNext);
    const auto widthOf = [](const engine::Weak<engine::UISprite>& container) { return container.Get() ? container.Get()->Width() : 0; };
    // Comes after ShowMode, which writes the time and gold texts that are arranged here.
    Utils::ConnectLabelAndIco(widthOf(timeContainer), icoTime.Get().get(), researchTimeLabel.Get().get(), ICON_GAP);
    Utils::ConnectLabelAndIco(widthOf(goldContainer), icoGold.Get().get(), instantResearchGoldLabel.Get().get(), ICON_GAP);
    PlaceMarks();
    ShowJob(*main);
}

// Shows the current rank in any case, and the next rank, gains and cost only while a higher level
// exists. It also sets nextResearchVO, on which ShowMode and both study buttons rely.
void ResearchInfoView::ShowValues(const ResearchNode& node, bool hasNext, float descY, float descHeight)
{
    auto research = ResearchProxy::Instance();
    auto current = research->getResearchVO(node.ID, node.Level);
    int32_t effect = 0;
    float now = 0;
    float next = 0;
    int32_t xp = 0;
    int32_t power = 0;
    if (node.Level > 0) {
        effect = current->reqEffect1();
        // Effects are shown by size, so a reduction of -5 reads as 5.
        now = std::fabs(current->reqEffect1Value());
        if (hasNext) {
            nextResearchVO = research->getResearchVO(node.ID, node.Level + 1);
            next = std::fabs(nextResearchVO->reqEffect1Value());
            xp = nextResearchVO->rewardXP();
            // Power is given as a total for each level, so the gain is the difference: 1200 after
            // 900 shows +300. Experience is taken as it stands.
            power = nextResearchVO->rewardPower() - current->rewardPower();
        }
    } else {
        // At level 0 the data fetched for the node already serves as the next level, so the
        // current value stays 0 and its whole power counts as gain.
        nextResearchVO = current;
        effect = current->reqEffect1();
        next = std::fabs(current->reqEffect1Value());
        xp = current->rewardXP();
        power = current->rewardPower();
    }
    const std::string unit = unitType(effect);
    const bool percent = unit == "%";
    Text(thisRankLabel, ZR::Translate("this.rank") + ": " + Utils::rankValue(unit, now) + unit);
    // The bar takes a fraction: 25 percent becomes 0.25. Values in other units have no natural
    // maximum here and leave the bar empty.
    if (auto bar = thisRankProgress.Get())
        bar->SetValue(percent ? now / 100 : 0);

    Active(next_rank, hasNext);
    Active(nextsGO, hasNext);
    if (auto block = cost.Get())
        block->Object()->SetActive(hasNext && nextResearchVO);
    // The labels below keep their old text, which is not seen because their parents were just
    // hidden.
    if (!hasNext || !nextResearchVO)
        return;
    Text(nextRankLabel, ZR::Translate("next.rank") + ": " + Utils::rankValue(unit, next) + unit);
    if (auto bar = nextRankProgress.Get())
        bar->SetValue(percent ? next / 100 : 0);
    auto items = ItemProxy::Instance();
    const std::pair<engine::Weak<engine::UILabel>*, int64_t> gains[] = { { &nextExpNumberLabel, xp }, { &nextPowerNumberLabel, power } };
    const engine::Weak<engine::UILabel>* captions[] = { &nextExpLabel, &nextPowerLabel };
    for (size_t i = 0; i < 2; ++i) {
        auto number = gains[i].first->Get();
        if (!number)
            continue;
        number->SetText("+" + ZR::FormatN0(gains[i].second));
        if (items)
            items->setAddTextColor(*number);
        // Joined after the number is written, because the placing depends on the width of both
        // texts.
        Utils::ConnectLabel(captions[i]->Get().get(), number.get(), GAIN_GAP, false, 0);
    }
    auto block = cost.Get();
    if (!block)
        return;
    // With the description at y 0 and 40 high and a bar background of 30: 0 - (40 + 30 + 32) - 26
    // = -128.
    const float costY = descY - (descHeight + (BackgroundHeight(thisRankProgress) + COST_GAP)) - COST_OFFSET;
    auto at = block->Object()->LocalPosition();
    block->Object()->SetLocalPosition({ at.x, costY, at.z });
    const int32_t blockHeight = block->SetData(&nextResearchVO->cost(), nullptr, false);
    // costY is normally negative, so subtracting it adds the space above the block: a block 200
    // high at -128 gives 328. Set before UpdateShadow, which measures the content through the
    // view.
    height = static_cast<float>(blockHeight) - costY;
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

// Prices the missing resources and the remaining study time in gold. Without player data the price
// is 0.
int32_t ResearchInfoView::InstantPrice(const ZRClient::ResearchVO& next, float reducedTime)
{
    auto player = PlayerProxy::Instance();
    if (!player || !player->playerVO)
        return 0;
    // Clamped for each resource, so a surplus of one does not pay for a lack of another: needing
    // 500 with 800 held counts as 0.
    const auto shortOf = [](int64_t need, int64_t held) { return std::max<int64_t>(need - held, 0); };
    float gold = 0;
    gold += Utils::res2Gold("Food", shortOf(next.costFood(), player->Food()));
    gold += Utils::res2Gold("Wood", shortOf(next.costWood(), player->Wood()));
    gold += Utils::res2Gold("Stone", shortOf(next.costStone(), player->Stone()));
    gold += Utils::res2Gold("Ore", shortOf(next.costOre(), player->Ore()));
    gold += Utils::res2Gold("Time", ZR::RoundToInt(reducedTime));
    // Rounded down once, after adding up: parts of 1.6 and 1.6 give 3, where rounding each of them
    // would give 2.
    return Utils::floorToInt(gold);
}

// Three outcomes: a studyable node shows the buttons, a normal node without a next level shows the
// maximum text, and any other node shows what it still requires.
void ResearchInfoView::ShowMode(const ResearchNode& node, bool hasNext)
{
    const bool studyable = node.isNormal() && hasNext && nextResearchVO;
    Active(buttonsGO, studyable);
    Active(requirementGO, !studyable);
    auto requirement = requirementLabel.Get();
    if (studyable) {
        Text(researchLabel, ZR::Translate("common.research"));
        auto properties = PropertyProxy::Instance();
        const auto base = static_cast<float>(nextResearchVO->costTime());
        // The research speed bonus is applied to the base time; without the property data the base
        // time is used unchanged.
        const float time = properties ? properties->GetProperty1(PropertyConstants::RESEARCH_SPEED, base) : base;
        // The time before bonuses comes from the cost list, and a list without a time entry shows
        // as 0.
        const int64_t* original = nextResearchVO->cost().Find(CostConstants::COST_TIME);
        Text(lblOriginalTime, ZR::Translate("common.cost_time") + ": " + Formatter::FormatTime(original ? *original : 0, false));
        Text(researchTimeLabel, Formatter::FormatTime(static_cast<int64_t>(std::floor(time)), false));
        Text(instantResearchLabel, ZR::Translate("common.instant.research"));
        // Kept in the view so that the instant button sends the very price that is shown. It uses
        // the shortened time, not the original one.
        instantResearchGold = InstantPrice(*nextResearchVO, time);
        Text(instantResearchGoldLabel, ZR::FormatN0(int64_t { instantResearchGold }));
    } else if (node.isNormal()) {
        if (requirement) {
            requirement->SetFontSize(MAXLEVEL_TEXT_SIZE);
            requirement->SetText(ZR::Translate("common.maxlevel"));
        }
        Active(icoMax, true);
        Active(icoLock, false);
    } else if (requirement) {
        requirement->SetFontSize(REQUIREMENT_TEXT_SIZE);
        if (nextResearchVO) {
            // RequirementText has already converted its pieces for right-to-left display, so the
            // label must not convert them again.
            if (LanguageManager::isGameLangRTL())
                requirement->SetRtlConvert(false);
            requirement->SetText(RequirementText(*nextResearchVO));
        }
    }
}

// Builds one line of coloured pieces: the building first, then the required researches. For
// right-to-left languages each piece is converted by itself and the pieces are joined in reverse
// order, because the label shows the string as it is.
std::string ResearchInfoView::RequirementText(const ZRClient::ResearchVO& next)
{
    auto research = ResearchProxy::Instance();
    const auto* row = next.ResearchLevelGDS().get();
    const bool rtl = LanguageManager::isGameLangRTL();
    const std::string met(MET);
    // A colour prefix holds until the next one, so the joining words begin with the met colour
    // again; otherwise they would take the colour of a missing requirement before them.
    const auto colour = [](bool missing) { return std::string(missing ? MISSING : MET); };
    const std::string andText = Piece("common.and");
    const int32_t buildingLevel = row ? row->REQ_BUILDING1_LV : 0;
    // Always present, also for a row that names no building.
    std::string collegeLevel = FillIndexed(ZR::Translate("college.requirement.collegelevel"), { std::to_string(buildingLevel) });
    std::string building = colour(ResearchProxy::isBuildingLock(row)) + (rtl ? ZRRTL::Convert(collegeLevel) : collegeLevel);
    std::string techs;
    struct Need {
        int32_t id, level;
        bool missing;
    };
    std::vector<Need> needs;
    if (row && research) {
        // An id of 0 means that this slot asks for nothing.
        if (row->REQ_SCIENCE1 != 0)
            needs.push_back({ row->REQ_SCIENCE1, row->REQ_SCIENCE1_LV, research->isScience1Lock(row) });
        if (row->REQ_SCIENCE2 != 0)
            needs.push_back({ row->REQ_SCIENCE2, row->REQ_SCIENCE2_LV, research->isScience2Lock(row) });
        if (row->REQ_SCIENCE3 != 0)
            needs.push_back({ row->REQ_SCIENCE3, row->REQ_SCIENCE3_LV, research->isScience3Lock(row) });
    }
    for (const auto& need : needs) {
        const std::string item = colour(need.missing)
            + Piece("college.requirement.tech", { { "name", research->getResearchName(std::to_string(need.id)) }, { "level", std::to_string(need.level) } });
        // Two needs A and B become "A and B", or "B and A" in the right-to-left string, where each
        // new item goes in front.
        if (techs.empty())
            techs = " " + item;
        else if (rtl)
            techs = " " + item + " " + met + andText + techs;
        else
            techs += " " + met + andText + " " + item;
    }
    // The word that introduces the researches is added only if there are some, so a requirement
    // for the building alone ends after its level.
    if (!techs.empty())
        building = rtl ? " " + met + Piece("common.technology") + " " + andText + " " + building
                       : building + " " + met + andText + " " + Piece("common.technology");
    if (rtl)
        return techs + " " + building + " " + met + " :" + Piece("common.requirement");
    return met + Piece("common.requirement") + ": " + building + " " + techs;
}

// Centres the visible mark and the requirement text as one group on the line. It runs after
// ShowMode, since it needs the final text and needs to know which mark is on.
void ResearchInfoView::PlaceMarks()
{
    auto label = requirementLabel.Get();
    if (!label)
        return;
    const bool rtl = LanguageManager::isGameLangRTL();
    const float textWidth = Utils::GetUILabelScreenWidth(label.get());
    auto place = [&](engine::UISprite& mark, float e) {
        const float markWidth = static_cast<float>(mark.Width());
        // The mark is placed by its centre, and e is its left edge before the margin. A mark 40
        // wide with e at 100 goes to 100 + 20 + 50 = 170, and the text to 170 + 20 + 10 = 200.
        const float markX = e + markWidth * 0.5f + MARK_MARGIN;
        auto at = mark.Object()->LocalPosition();
        mark.Object()->SetLocalPosition({ markX, at.y, at.z });
        auto textAt = label->Object()->LocalPosition();
        float textX = markX + markWidth * 0.5f + MARK_TEXT_GAP;
        // Measured again and not taken from textWidth, because the wrapping case below may have
        // changed the label's width in the meantime.
        if (rtl)
            textX += Utils::GetUILabelScreenWidth(label.get()) / 2;
        label->Object()->SetLocalPosition({ textX, textAt.y, textAt.z });
    };
    // Tests the mark's own switch, not its visibility in the scene, so a mark under a hidden
    // parent is still placed.
    if (auto mark = icoMax.Get(); mark && mark->Object()->ActiveSelf()) {
        label->SetColor(Hex("FF5900"));
        place(*mark, (LINE_WIDTH - static_cast<float>(mark->Width()) - textWidth) * 0.5f);
    }
    if (auto mark = icoLock.Get(); mark && mark->Object()->ActiveSelf()) {
        label->SetColor(Hex("FFFFFF"));
        float e = (LINE_WIDTH - static_cast<float>(mark->Width()) - textWidth) * 0.5f;
        // The text and mark do not fit on one line. The label is given the width beside the mark
        // and at most two lines, and the group then starts at the left end.
        if (e <= 0) {
            label->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
            label->SetWidth(static_cast<int>(LINE_WIDTH) - mark->Width());
            label->SetMaxLineCount(2);
            e = 0;
        }
        place(*mark, e);
    }
}

// Runs last because it may hide the buttons or the requirement that ShowMode has just shown. A
// running study of this node replaces them with the job bar; a study of another node only adds the
// busy text.
void ResearchInfoView::ShowJob(const ResearchNode& node)
{
    Active(busyObject, false);
    auto city = CityProxy::Instance();
    auto job = city ? city->GetResearchWorker() : nullptr;
    // The job stores a numeric id and the node a text id, so they are compared as text.
    if (job && job->isBusy() && job->researchWorker && std::to_string(job->researchWorker->t_id) == node.ID) {
        auto bar = workerBar.Get();
        if (!bar)
            if (auto group = workerGroup.Get())
                workerBar = bar = WorkerBarTemplate::Build(group);
        Active(requirementGO, false);
        Active(buttonsGO, false);
        Active(workerGroup, true);
        if (bar)
            bar->UpdateWorker(job, window, false);
        return;
    }
    if (job && job->isBusy()) {
        Active(busyObject, true);
        // The template keeps only the label's object here, so the label is looked up on it.
        if (auto o = busyObject.Get())
            if (auto label = o->GetComponent<engine::UILabel>())
                label->SetText(ZR::Translate("common.busy"));
    }
    Active(workerGroup, false);
}

// Checks in turn for missing resources, a busy job and a missing job, and sends the study request
// only when none of these applies. The first obstacle found decides what the player sees.
void ResearchInfoView::OnClickResearch()
{
    auto main = mainResearch.Get();
    if (!main || !nextResearchVO)
        return;
    // A result of 0 means enough of everything; any other value is the type of the lacking
    // resource, which the quick-get notification receives as an item type.
    if (const int32_t shortType = ResearchProxy::isEnoughResource(*nextResearchVO); shortType != 0) {
        if (auto toaster = ToasterProxy::Instance())
            toaster->ShowToaster(ZR::Translate("toaster.notenough.resource"), "common_tanhao", 0);
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ResQuickGetNotication>(static_cast<ItemTypeConstants>(shortType)));
        return;
    }
    auto city = CityProxy::Instance();
    auto job = city ? city->GetResearchWorker() : nullptr;
    if (job && job->isBusy()) {
        // The running job goes along to the quick shop, so that the shop knows which one is in the
        // way.
        if (auto top = TopWindow::instance.Get()) {
            auto shop = std::make_shared<ZRView::QuickShopVO>();
            shop->busyWorker = job;
            top->Show(std::string(ContentID::QUICK_SHOP), std::any(shop));
        }
        return;
    }
    // The server always sends the research job, idle while nothing is studied; without
    // it there is no job id to study with.
    if (!job)
        return;
    if (auto net = NetProxy::Instance()) {
        auto busy = std::make_shared<NetIndicatorVO>();
        if (auto container = timeContainer.Get())
            busy->trigger = container->ObjectPtr();
        // The level sent is the one reached so far, not the one being studied for.
        net->OnStudyResearch(main->ID, main->Level, job->id, nullptr, busy);
    }
    // While FTEComplete is false, the whole research dialog is closed after a study is started.
    if (!PlayerProxy::FTEComplete())
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::RESEARCHBOARDVIEW_DIALOG));
}

// Resources are not checked here, because InstantPrice has already counted what is missing into
// the gold price. The request names no job either.
void ResearchInfoView::OnClickInstantResearch()
{
    auto main = mainResearch.Get();
    auto net = NetProxy::Instance();
    if (!main || !net || !nextResearchVO)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto container = goldContainer.Get())
        busy->trigger = container->ObjectPtr();
    net->OnInstantStudyResearch(main->ID, main->Level, instantResearchGold, busy);
}

void ResearchInfoView::OnClickResearchInfo()
{
    auto w = window.Get();
    auto main = mainResearch.Get();
    // Passes on the large node as a shared pointer; without a window or a node the tap does
    // nothing.
    if (w && main)
        w->ShowContent(std::string(DETAILS_CONTENT), std::any(main));
}

std::shared_ptr<ResearchInfoView> ResearchInfoViewMediator::View() const { return std::dynamic_pointer_cast<ResearchInfoView>(Page()); }

void ResearchInfoViewMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null for an empty or differently typed payload instead of
    // throwing. A payload of the right type can still hold a null node, so both are tested.
    const auto* node = std::any_cast<std::shared_ptr<ResearchNode>>(&data);
    auto view = View();
    if (!node || !*node || !view)
        return;
    // Kept for later refills. It is the caller's own node and not a copy, so changes made to it
    // below are also seen by the caller.
    researchNode = *node;
    if (auto research = ResearchProxy::Instance())
        SetTitle(research->getResearchName(researchNode->ID));
    view->initData(researchNode);
}

ZR::MVC::NotificationInterests ResearchInfoViewMediator::ListNotificationInterests()
{
    // Resources and finished jobs alter prices, locks and the busy state but not the node itself,
    // so the stored node is simply shown again.
    const auto refill = [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = View(); view && view->Object() && researchNode)
            view->initData(researchNode);
    };
    return { { DefaultNotication::RESOURCE_CHANGE, refill }, { WorkerNotication::WORKER_FINISH, refill },
        { DefaultNotication::PLAYER_RESEARCH_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
             auto view = View();
             auto w = view ? view->window.Get() : nullptr;
             auto research = ResearchProxy::Instance();
             // Acts only while this dialog is the window's current content, so a page that has
             // been covered by another one is not refilled.
             if (!view || !w || !researchNode || !research || w->CurrentContentId() != ContentID::RESEARCHINFOVIEW_CONTENT)
                 return;
             // A research missing from the player's list has not been studied yet and counts as
             // level 0.
             int32_t level = 0;
             if (const auto* levels = research->getResearchsByType(researchNode->Type))
                 if (auto it = levels->find(researchNode->ID); it != levels->end())
                     level = it->second;
             // The stored node is brought to the new level before the refill, because initData
             // takes the level from it: after level 4 is reached, the dialog offers level 5.
             researchNode->set(researchNode->ID, level, researchNode->Type, false, true);
             view->initData(researchNode);
         } } };
}
