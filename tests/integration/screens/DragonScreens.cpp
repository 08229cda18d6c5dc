// The dragon's windows, not yet walked: their layouts are not yet checked window by window.
#include "tests/integration/screens/Screens.h"
#include "ui/frame/WindowID.h"

namespace {

constexpr const char* NOT_YET = "the dragon's dialogs are not yet laid out for the walk";

const bool added = screens::Add({}, {},
    { { WindowID::DRAGON_SEVENDAYS_LOGIN_DIALOG, NOT_YET }, { WindowID::DRAGON_DIALOG, NOT_YET }, { WindowID::DRAGON_TRVAL_DIALOG, NOT_YET },
        { WindowID::DRAGON_STAGE_DIALOG, NOT_YET }, { WindowID::DRAGON_STAGE_SUCCESS_DIALOG, NOT_YET }, { WindowID::DRAGON_UPGRADE_SKILL_DIALOG, NOT_YET },
        { WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG, NOT_YET }, { WindowID::DRAGON_STEP_SUCCESS_DIALOG, NOT_YET }, { WindowID::DRAGON_PROP_DIALOG, NOT_YET },
        { WindowID::DRAGON_CONDITION_DIALOG, NOT_YET }, { WindowID::DRAGON_ABILITY_DIALOG, NOT_YET }, { WindowID::DRAGON_MARCH_SELECT_DIALOG, NOT_YET },
        { WindowID::DRAGON_STEP_HELP_DIALOG, NOT_YET } });

}
