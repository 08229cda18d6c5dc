/*
 * Adds the walk's rows for running an alliance: its name, tag, badge, language and texts, its
 * titles and comments, and its tips. Nothing is sent while the rows are registered; each lambda
 * holds its sample arguments and sends them only when it is handed a NetProxy. The calls that name
 * an alliance all use 77, so the samples describe one and the same alliance.
 */
#include "tests/integration/walk/CatalogueWalk.h"

namespace {

// Add returns true whatever it is given. The bool exists only so that its initializer performs the
// registration during static initialization, and nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool added = walk::Add({
    { "OnChangeAllianceName", 16004, [](NetProxy& n) { n.OnChangeAllianceName(77, 0, "Dev Wardens", [] { }); } },
    { "OnChangeAllianceTag", 16005, [](NetProxy& n) { n.OnChangeAllianceTag(77, 0, "DVW", [] { }); } },
    { "OnChangeAllianceBadge", 16006, [](NetProxy& n) { n.OnChangeAllianceBadge(77, 0, "030303", [] { }); } },
    { "OnChangeAllianceLanguage", 16009, [](NetProxy& n) { n.OnChangeAllianceLanguage(77, "fr"); } },
    { "OnChangeAllianceRecruitment", 16007, [](NetProxy& n) { n.OnChangeAllianceRecruitment(77, 1); } },
    { "OnChangeAllianceDesc", 16008, [](NetProxy& n) { n.OnChangeAllianceDesc(77, "We hold the ford.", [] { }); } },
    { "EditNotice", 16050, [](NetProxy& n) { n.EditNotice(77, "Rally at dawn."); } },
    { "ImpeachLeader", 16017, [](NetProxy& n) { n.ImpeachLeader([] { }); } },
    { "AppointAllianceTitle", 16018, [](NetProxy& n) { n.AppointAllianceTitle(3003, 2); } },
    { "CancelAllianceTitle", 16019, [](NetProxy& n) { n.CancelAllianceTitle(3003); } },
    { "OnGetAllianceCommentList", 16040, [](NetProxy& n) { n.OnGetAllianceCommentList(77, 1); } },
    { "OnAddAllianceComment", 16041, [](NetProxy& n) { n.OnAddAllianceComment(77, "Welcome", [] { }); } },
    { "OnChangeAllianceComment", 16042, [](NetProxy& n) { n.OnChangeAllianceComment(77, 601, 1, 1); } },
    { "OnSendMessageToAll", 13133, [](NetProxy& n) { n.OnSendMessageToAll(77, "Rally at dawn."); } },
    { "GetTipList", 16071, [](NetProxy& n) { n.GetTipList(77); } },
    { "GetTipByType", 16072, [](NetProxy& n) { n.GetTipByType(77, 2); } },
});

}
