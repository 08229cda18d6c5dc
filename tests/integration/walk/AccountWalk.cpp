/*
 * Adds the account calls to the walk's table during static initialisation: each row holds a name,
 * a number and a lambda that makes the call on the NetProxy it is handed.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/player/AccountProxy.h"
#include <boost/json.hpp>

namespace {

[[maybe_unused]] const bool added = walk::Add({
    { "OnGetAccountInfo", 13503, [](NetProxy& n) { n.OnGetAccountInfo([] { }); } },
    { "OnBindFacebook", 13504,
        [](NetProxy& n) {
            // Fetched inside the lambda, so building the table does not touch AccountProxy; the
            // two keys below are set on this local copy only.
            auto args = AccountProxy::BindFBArgs();
            args["email"] = "dev@example.org";
            args["id"] = "fb-1001";
            n.OnBindFacebook(args, [] { });
        } },
    { "OnGetOtherFBInfo", 13505, [](NetProxy& n) { n.OnGetOtherFBInfo([] { }); } },
    { "OnBindGoogle", 13506, [](NetProxy& n) { n.OnBindGoogle([] { }); } },
    { "OnGetOtherGPInfo", 13507, [](NetProxy& n) { n.OnGetOtherGPInfo(); } },
    { "OnBindWX", 13512, [](NetProxy& n) { n.OnBindWX([] { }); } },
    { "OnGetOtherWXInfo", 13513, [](NetProxy& n) { n.OnGetOtherWXInfo(); } },
    { "OnUnbindAccount", 13509, [](NetProxy& n) { n.OnUnbindAccount("gg_id", "gg-1001", [] { }, [] { }); } },
    { "OnStartNewGame", 13508, [](NetProxy& n) { n.OnStartNewGame([] { }); }, false, true },
});

}
