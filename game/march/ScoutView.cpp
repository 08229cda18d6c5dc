/*
 * Runs the scouting page: fixed captions are set once in Awake, the target's values arrive through
 * UpdateData, and a tap on the button goes out through OnScoutHandler.
 */
#include "game/march/ScoutView.h"
#include "core/map/CoordUtils.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/march/ScoutViewMediator.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

// Initialising this constant is what registers the view with its mediator; its value carries no
// further meaning, and Awake names it only to mark it as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<ScoutView, ScoutViewMediator>();

std::string Caption(std::string_view key) { return ZR::Translate(key) + ": "; }

}

const engine::MethodTable& ScoutView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ScoutView>(ZRContent::Methods(), { { "OnScout", &ScoutView::OnScout } });
    return t;
}

void ScoutView::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblPosition, Caption("common.position"));
    ViewEvents::SetText(lblCost, Caption("common.scoutcost"));
    ViewEvents::SetText(lblScout, ZR::Translate("common.spy"));
    ViewEvents::SetText(lblDesc, ZR::Translate("building.watchtower.tips2"));
}

// Replaces only the three value labels, so it can be called again for another target.
void ScoutView::UpdateData(int32_t x, int32_t y, int32_t cost, int32_t time)
{
    ViewEvents::SetText(lblPositionValue, CoordUtils::FormatCoord2D(x, y));
    ViewEvents::SetText(lblCostValue, ExtraMethods::FormatWithComma(cost));
    ViewEvents::SetText(lblTime, Formatter::FormatTime(time, false));
}

void ScoutView::OnScout()
{
    // Calling an empty std::function would throw, so a tap without a handler does nothing.
    if (OnScoutHandler)
        OnScoutHandler();
}
