#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
class ExploreView;

// Opens on a fogged cell; exploring closes the dialog before the request goes, so the
// result shows on the map only.
class ExploreViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ExploreViewMediator";
    explicit ExploreViewMediator(const std::shared_ptr<ExploreView>& view);

    void OnRegister() override;
    void OnRemove() override;
    // Data that is no cell leaves the page as it is.
    void OnCreate(const std::any& data) override;
    void OnExploreHandler();

private:
    std::shared_ptr<ExploreView> View() const;
    std::shared_ptr<ZRClient::MapCellVO> m_cell;
};
