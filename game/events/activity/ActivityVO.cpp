/*
 * Derives an event's countdowns, point sum, seen flag and display texts from its stored fields on
 * each call, caching none of them.
 */
#include "game/events/activity/ActivityVO.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/events/activity/ACTIVITY_STAGE.h"
#include <numeric>

namespace ZRClient {

namespace {
// Widened before subtracting so the difference is taken in 64 bits. A moment of 1000 gives 60 at
// server time 940 and -10 at 1010.
int64_t Left(int32_t moment) { return int64_t { moment } - Settings::ServerTime(); }
}

int64_t ActivityVO::end_left_time() const { return Left(end_time); }
int64_t ActivityVO::start_left_time() const { return Left(start_time); }
int64_t ActivityVO::start_show_time() const { return Left(show_time); }
int64_t ActivityVO::end_show_time() const { return Left(show_end_time); }

int64_t ActivityVO::total_point() const { return std::accumulate(requirement.begin(), requirement.end(), int64_t { 0 }); }

int32_t ActivityVO::tips_state() const { return engine::PlayerPrefs::GetInt(std::to_string(id), 0); }

// The title is keyed by label, while the name and description use event_id, so events sharing a
// label share a title.
std::string ActivityVO::activity_title() const { return ZR::Translate("event." + std::to_string(label) + ".title"); }
std::string ActivityVO::activity_name() const { return ZR::Translate("event." + std::to_string(event_id) + ".name"); }
std::string ActivityVO::activity_desc() const { return ZR::Translate("event." + std::to_string(event_id) + ".desc"); }

bool ActivityVO::isTopUp() const { return event_id == ACTIVITY_STAGE::TOP_UP_ID; }

}
