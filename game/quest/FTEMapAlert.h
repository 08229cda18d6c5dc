#pragma once
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UIPanel;
class UIScrollView;
class UITexture;
}
namespace ZRClient {
class MapCellVO;
}

// The explanation of a kind of map cell (content "fte_map_alert"): a picture, a title and
// a scrolling description by the cell's category.
class FTEMapAlert final : public ZRContent {
public:
    static constexpr std::string_view PICTURE_PREFIX = "Textures/fte/fte_";
    static constexpr std::string_view TITLE_PREFIX = "mapfteinfo.title.";

    engine::Weak<engine::UITexture> image;
    engine::Weak<engine::UILabel> titleLabel;
    engine::Weak<engine::UILabel> descLabel;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<engine::UIPanel> panel;

    struct Category {
        int32_t n { 0 };
        std::string_view key;
    };
    // The first kind the cell matches; fog first, the merchants before the monsters.
    static Category CategoryOf(const ZRClient::MapCellVO& cell);

    void SetData(const std::shared_ptr<ZRClient::MapCellVO>& mapCell);

    std::string_view TypeName() const override { return "FTEMapAlert"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
