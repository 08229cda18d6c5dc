// The mailbox, the reports and the chat.
#include "tests/integration/screens/ScreenWalk.h"
#include "ui/frame/WindowID.h"

namespace {

const bool added = screens::Add({
    { "social", WindowID::MESSAGE_DIALOG, [](ScreenWalk& w) { w.TapHud("OnMail"); } },
});

}
