/*
 * Stores the server's wishing tree in the shared record and announces the change, and keeps the
 * paid-wish confirmation in the player's preferences.
 */
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/events/wishtree/WishingTreeNotifaction.h"
#include "engine/platform/PlayerPrefs.h"
#include <algorithm>

void WishingTreeProxy::Seed(const ZRServer::WishTreeVO& tree, int32_t rewardRate)
{
    auto& vo = *wishVO;
    vo.last_wish_time = tree.last_wish_time;
    vo.wish_exp = tree.wish_exp;
    vo.wish_level = tree.wish_level;
    vo.free_count = tree.free_count;
    vo.item_count = tree.item_count;
    for (const auto& content : tree.wish_content) {
        // Rows are matched by resource type: an unknown type in the reply is skipped, and rows it
        // doesn't name keep their old values.
        auto row = std::find_if(vo.resource_list.begin(), vo.resource_list.end(), [&](const auto& r) { return r.type == content.t; });
        if (row == vo.resource_list.end())
            continue;
        row->free = content.f;
        row->gold = content.g;
        row->item = content.i;
        row->level = vo.wish_level;
        // Uses the totals copied above, so those must come first: 2 from items and 3 free give 5.
        row->left_free_times = vo.item_count + vo.free_count;
    }
    vo.reward_rate = rewardRate;
    // Sent last, so listeners find the whole record updated.
    SendNotification(std::make_shared<WishingTreeNotifaction>(WishingTreeNotifaction::UPDATE_WISHING_TREE));
}

// False until SetFirstPayTutorial has stored a 1.
bool WishingTreeProxy::IsFirstPayTutorial() { return engine::PlayerPrefs::GetInt(PAY_TUTORIAL_KEY, 0) != 0; }

void WishingTreeProxy::SetFirstPayTutorial() { engine::PlayerPrefs::SetInt(PAY_TUTORIAL_KEY, 1); }
