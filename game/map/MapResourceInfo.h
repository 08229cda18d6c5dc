#pragma once
#include "ui/frame/ZRContent.h"
#include <memory>

namespace engine {
class UILabel;
}
namespace ZRClient {
class MapCellVO;
}

// The detail dialog's page: what a cell holds, in a sentence; a throne tower also names
// its effect and retitles the window.
class MapResourceInfo final : public ZRContent {
public:
    engine::Weak<engine::UILabel> lblContent;

    // A cell of a kind the page does not describe leaves the text as it is.
    void SetData(const ZRClient::MapCellVO& mapCell);

    std::string_view TypeName() const override { return "MapResourceInfo"; }

private:
    std::string ThroneTowerText(const ZRClient::MapCellVO& mapCell);
};
