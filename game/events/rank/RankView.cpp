#include "game/events/rank/RankView.h"
#include "core/mvc/RegisterAttribute.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<RankView, RankViewMediator>();

}

void RankView::Awake() { (void)registered; }
