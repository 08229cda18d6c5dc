/*
 * Shows what exploring a cell costs, the duration and the player's explore points, and decides
 * whether a click explores or only draws attention to the add button. UpdateData fetches the cost,
 * writes the cost and time lines and starts the repeating refresh of the points. The field
 * needPoint links the parts: UpdateData sets it, the cost line prints it and OnExplore compares it
 * with the current points.
 */
#include "game/march/ExploreView.h"
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/ButtonPulse.h"
#include "game/march/ExploreViewMediator.h"
#include "game/march/MapFogProxy.h"
#include "game/property/PropertyProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <exception>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ExploreView, ExploreViewMediator>();

// ENDING of the "Explore" row; 0 (logged) without one.
int32_t ExploreEnding()
{
    const auto gds = GDSManager::Instance();
    // Null rows are skipped and the first matching row wins. An exception while reading the table
    // ends in the log, so the page still opens.
    try {
        if (gds)
            for (const auto& row : gds->viewPointsGDS())
                if (row && row->TYPE == "Explore")
                    return row->ENDING;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("ExploreView: explore row: ") + e.what());
        return 0;
    }
    ZRLog::PrintfWarning("ExploreView: no Explore row of GDS_view_config: duration 0");
    return 0;
}

// The row's value is the base that the property lookup adjusts; without a property proxy it is
// used as it stands. The float is cut back to an integer, so 90.7 gives 90.
int32_t ExploreDuration()
{
    const auto base = static_cast<float>(ExploreEnding());
    const auto properties = PropertyProxy::Instance();
    return ZR::TruncateToInt(properties ? properties->GetProperty1(PropertyConstants::EXPLORE_DURATION, base) : base);
}

}

const engine::MethodTable& ExploreView::Methods() const
{
    // Buttons and InvokeRepeating name these methods by string, so a renamed method needs its
    // entry and those strings changed together.
    static const engine::MethodTable t = engine::MethodTable::Of<ExploreView>(ZRContent::Methods(),
        { { "OnExplore", &ExploreView::OnExplore }, { "OnAddPoints", &ExploreView::OnAddPoints }, { "UpdatePoints", &ExploreView::UpdatePoints } });
    return t;
}

void ExploreView::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblDesc, ZR::Translate("exploremap.view.desc"));
    ViewEvents::SetText(lblExplore, ZR::Translate("common.explore"));
}

void ExploreView::UpdateData(const ZRClient::MapCellVO& cell)
{
    const auto fog = MapFogProxy::Instance();
    needPoint = fog ? fog->NeedPoint(cell.localX, cell.localY) : 0;
    UpdatePoint();
    const std::string time = Formatter::FormatTime(ExploreDuration(), false);
    if (auto label = lblTime.Get()) {
        if (LanguageManager::isGameLangRTL()) {
            // The caption is converted by hand in this branch, so the label's own conversion is
            // switched off; otherwise the colour codes and the time would go through it as well.
            label->SetRtlConvert(false);
            label->SetText("[00519D]" + time + " :[242217]" + ZRRTL::Convert(ZR::Translate("common.duration")));
        } else {
            label->SetText("[242217]" + ZR::Translate("common.duration") + ": [00519D]" + time);
        }
    }
    // UpdateData can run again on an open page, and this test keeps a second timer from starting.
    // The direct call fills the line at once, because the first repeat comes only after a second.
    if (!IsInvoking("UpdatePoints")) {
        UpdatePoints();
        InvokeRepeating("UpdatePoints", 1, 1);
    }
}

void ExploreView::UpdatePoint()
{
    const std::string pointDesc = "[9D1E00]-" + std::to_string(needPoint);
    const std::string caption = ZR::Translate("common.expoint.cost");
    ViewEvents::SetText(lblCost, LanguageManager::isGameLangRTL() ? caption + ": " + pointDesc + "[242217]" : "[242217]" + caption + ": " + pointDesc);
}

void ExploreView::UpdatePoints()
{
    const auto fog = MapFogProxy::Instance();
    if (!fog)
        return;
    const int32_t current = fog->CurrentPoint();
    const int32_t max = fog->MaxPoint();
    // The ratio is capped, so 120 of 100 points fills the bar while the text still reads 120/100.
    // A maximum of 0 gives an empty bar instead of a division by zero.
    if (auto bar = barPoints.Get())
        bar->SetValue(max > 0 ? std::min(static_cast<float>(current) / static_cast<float>(max), 1.0f) : 0.0f);
    std::string text = ZR::Translate("common.expoint") + ": " + std::to_string(current) + "/" + std::to_string(max);
    if (const int32_t left = fog->LeftTime(); left >= 1)
        text += "    " + Formatter::FormatTime(left, false);
    ViewEvents::SetText(lblPoints, text);
}

void ExploreView::OnExplore()
{
    const auto fog = MapFogProxy::Instance();
    const int32_t current = fog ? fog->CurrentPoint() : 0;
    auto add = btnAdd.Get();
    // Too few points hold the click back only while the add button is showing. With 3 points and a
    // cost of 5, a visible button pulses and nothing is sent; with the button hidden or gone the
    // handler is raised all the same.
    if (current < needPoint && add && add->Object() && add->Object()->ActiveInHierarchy()) {
        // The tween keeps this callback, so it holds the page weakly and does nothing once the
        // page is gone.
        const engine::Weak<ExploreView> me(std::static_pointer_cast<ExploreView>(shared_from_this()));
        PulseButton(add.get(), m_pulse, isAnimationPlaying, [me] {
            if (auto view = me.Get())
                view->isAnimationPlaying = false;
        });
        return;
    }
    ViewEvents::RaiseEvent(OnExploreHandler);
}

void ExploreView::OnAddPoints()
{
    const engine::Weak<ExploreView> me(std::static_pointer_cast<ExploreView>(shared_from_this()));
    if (auto quick = Service<IQuickWindow>::Get())
        quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::getAddExplorePointItemData([me] {
            // Refreshes at once, so new points show without waiting for the next tick.
            if (auto view = me.Get())
                view->UpdatePoints();
        })));
}
