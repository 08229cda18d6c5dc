#include "game/items/GetAndUseItemWindow.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/InvariantNumber.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/StoreProxy.h"
#include "ui/popup/QuickWindow.h"
#include <limits>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<GetAndUseItemWindow, GetAndUseItemWindowMediator>();

}

const engine::MethodTable& GetAndUseItemWindow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<GetAndUseItemWindow>(ZRContent::Methods(),
        { { "onClickUse", &GetAndUseItemWindow::onClickUse }, { "onClickGetUse", &GetAndUseItemWindow::onClickGetUse }, { "Close", &GetAndUseItemWindow::Close } });
    return t;
}

void GetAndUseItemWindow::initData(const std::shared_ptr<GetAndUseItemData>& data)
{
    (void)registered;
    itemData = data;
    currCount = 1;
    storePrice = StoreProxy::getStorePrice(FirstId());
    if (auto l = goldLabel.Get())
        l->SetText(ZR::FormatN0(static_cast<int64_t>(storePrice) * currCount));
}

int32_t GetAndUseItemWindow::FirstId() const { return itemData && !itemData->ids.empty() ? itemData->ids.front() : 0; }

void GetAndUseItemWindow::onClickUse()
{
    const auto* avatar = itemData ? std::any_cast<int32_t>(&itemData->obj) : nullptr;
    if (FirstId() == CHANGE_AVATAR_ITEM && avatar)
        if (auto net = NetProxy::Instance())
            net->OnChangePlayerAvatar(*avatar, 0);
    Close();
}

void GetAndUseItemWindow::onClickGetUse()
{
    const auto* avatar = itemData ? std::any_cast<int32_t>(&itemData->obj) : nullptr;
    const int64_t price = static_cast<int64_t>(storePrice) * currCount;
    if (FirstId() == CHANGE_AVATAR_ITEM && avatar && price <= std::numeric_limits<int32_t>::max())
        if (auto net = NetProxy::Instance())
            net->OnChangePlayerAvatar(*avatar, static_cast<int32_t>(price));
    Close();
}

void GetAndUseItemWindow::Close()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

void GetAndUseItemWindowMediator::OnCreate(const std::any& data)
{
    const auto* itemData = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&data);
    if (!itemData || !*itemData) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no item data");
        return;
    }
    if (auto view = std::dynamic_pointer_cast<GetAndUseItemWindow>(Page()))
        view->initData(*itemData);
}
