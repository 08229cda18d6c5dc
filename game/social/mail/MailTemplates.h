#pragma once
#include "game/social/ReportSections.h"

class PrefabLib;

// The mailbox's own templates: the mailbox and compose pages and the mail templates under
// "Prefabs/UI/Message/" of the kinds built so far.
class MailTemplates final {
public:
    static void Register();
    static void AddTo(PrefabLib& lib);

    static constexpr float LIST_WIDTH = ReportSections::LIST_WIDTH;
};
