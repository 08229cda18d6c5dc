#pragma once
#include "engine/SceneObject.h"
#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class UILabel;
}
namespace ZRClient {
struct IapVO;
}
class IAPAdvanceItem;

// What the pack blocks of the store, random and daily dialogs and the reward view fill alike.
namespace PurchaseBlocks {

// "common.iap.itembonus" with {percent} = "+" v "%".
std::string BonusText(int32_t iapValue);
// The store price raised by the bonus, with right-to-left conversion off; the
// "black_line" sprite beside it takes its width + 8 and, with hideEmptyLine, shows only
// for a text.
void SetComparisonPrice(const engine::Weak<engine::UILabel>& buyLabel, const std::string& productID, int32_t iapValue, bool hideEmptyLine);

struct BlockFill {
    bool titleSprite { true };
    // The panel depths' base; none sets no depth.
    std::optional<int> depth;
    bool hideEmptyLine { true };
};
// Title, depths, prices, "common.more", gold and bonus of a pack block (no options, no tiles).
void FillBlock(IAPAdvanceItem& block, ZRClient::IapVO& pack, const BlockFill& how);

// A block's buy and more buttons, given the pack as their event data; anything else does nothing.
void BuyPack(const std::any& pack);
void OpenPackDetails(const std::any& pack);

}
