#pragma once
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string_view>

namespace ZRClient {
class MapCellVO;
}
class ScoutView;

// Opens on the target cell with what a scout costs and takes, computed once; the button
// asks about the peace shield first, then sends the scout and closes the dialog before the
// server answers. Declining sends nothing and leaves the dialog open.
class ScoutViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ScoutViewMediator";
    explicit ScoutViewMediator(const std::shared_ptr<ScoutView>& view);

    void OnRegister() override;
    void OnRemove() override;
    // Data that is no cell leaves the page as it is.
    void OnCreate(const std::any& data) override;
    void OnScoutHandler();

private:
    std::shared_ptr<ScoutView> View() const;
    std::shared_ptr<ZRClient::MapCellVO> m_cell;
};
