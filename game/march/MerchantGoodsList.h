#pragma once
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/city/HandlerList.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/IListItem.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISlider;
}
class MapMerchantItemVO;
struct MapMerchantVO;

// A page of the current merchant's goods under the merchant's time bar, as the city's elite
// shop and the map merchant's tabs show them: the bar and its time text redrawn every second,
// the sold counts asked for every 10 s, and the rows on screen bound again to each answer.
class MerchantGoodsList : public ZRContent {
public:
    static constexpr float REFRESH_PERIOD = 10;
    static inline const std::string UPDATE_TIME = "UpdateTime";
    static inline const std::string REFRESH_ITEM_LIST = "RefreshItemList";

    // The good and where its exchange was tapped.
    HandlerList<const std::shared_ptr<MapMerchantItemVO>&, engine::Vector3> ExchangeHandler;
    engine::Weak<engine::UISlider> slider;
    engine::Weak<engine::UILabel> lblBusinessTime, lblMarketDesc;
    engine::Weak<ZRListView> listView;
    std::shared_ptr<MapMerchantVO> merchantVO;
    std::vector<std::shared_ptr<MapMerchantItemVO>> items;

    // The bar and "common.merchant.open" or "common.merchant.close" with the time left; a
    // closed merchant is left to the page.
    void UpdateTime();
    void RefreshItemList();
    // The rows on screen drawn again from items; rows past its end are left as they are.
    void ReloadData();
    void ClickHandler(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position);
    // A good's exchange with the current merchant, as both shops' mediators ask it.
    static void Exchange(const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 position);

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnMerchantClosed() = 0;
    // A pooled row of the page's row type, else a new one from the template, wired to the page's taps.
    virtual std::shared_ptr<IListItem> RowFor(ZRListView& list) = 0;
    // A row drawn with the good at index.
    virtual void Bind(IListItem& row, int index) = 0;
    template <typename Row>
    std::shared_ptr<IListItem> PooledRow(ZRListView& list, const engine::Weak<Row>& rowTemplate);

private:
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
};

template <typename Row>
std::shared_ptr<IListItem> MerchantGoodsList::PooledRow(ZRListView& list, const engine::Weak<Row>& rowTemplate)
{
    return ReusedRow(list, rowTemplate, [this](Row& made) {
        made.initUI();
        const engine::Weak<MerchantGoodsList> self(std::static_pointer_cast<MerchantGoodsList>(shared_from_this()));
        made.clickHandler.Add([self](const std::shared_ptr<MapMerchantItemVO>& good, engine::Vector3 at) {
            if (auto page = self.Get())
                page->ClickHandler(good, at);
        });
    });
}
