#pragma once
#include "engine/SceneObject.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
}
namespace ZRClient {
struct IapVO;
}
class IAPAdvanceItem;
class IAPRewardItem;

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

// A block's reward tiles, count copies of the template named by their index, made on the
// block's first fill only.
void MakeRewardTiles(IAPAdvanceItem& block, const IAPRewardItem* tileTemplate, size_t count);

// The name of a tapped button, given as its event data; empty for anything else.
std::string ButtonName(const std::any& button);
// The pack of a page's block by the block's name, its index on the page; null for another name.
std::shared_ptr<ZRClient::IapVO> PackNamed(std::span<const std::shared_ptr<ZRClient::IapVO>> page, const std::string& name);
// A page row's buy or more tap: the pack goes up the hierarchy as message, where there is one.
void SendPackUp(engine::Component& row, const std::shared_ptr<ZRClient::IapVO>& pack, const std::string& message);

// A block's buy and more buttons, given the pack as their event data; anything else does nothing.
void BuyPack(const std::any& pack);
void OpenPackDetails(const std::any& pack);

}
