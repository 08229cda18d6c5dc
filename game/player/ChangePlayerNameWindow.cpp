#include "game/player/ChangePlayerNameWindow.h"
#include "core/utils/Translate.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/TextChecks.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/player/PlayerProxy.h"
#include <limits>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ChangePlayerNameWindow, ChangePlayerNameWindowMediator>();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}

const engine::MethodTable& ChangePlayerNameWindow::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChangePlayerNameWindow>(GetAndUseItemWindow::Methods(),
        { { "onClickUse", &ChangePlayerNameWindow::onClickUse }, { "onClickGetUse", &ChangePlayerNameWindow::onClickGetUse },
            { "onInputSubmit", &ChangePlayerNameWindow::onInputSubmit } });
    return t;
}

void ChangePlayerNameWindow::initData(const std::shared_ptr<GetAndUseItemData>& data)
{
    (void)registered;
    GetAndUseItemWindow::initData(data);
    // The rename items are no list rows: the price is the requested item's.
    if (currentItemID < 0) {
        storePrice = StoreProxy::getStorePrice(FirstId());
        if (auto label = goldNumber.Get())
            ItemProxy::setPriceTextColor(*label, static_cast<int64_t>(storePrice) * currCount);
    }
    if (auto hint = inputText.Get())
        hint->SetText(ZR::Translate(HINT));
}

std::string ChangePlayerNameWindow::CleanName(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return Utils::FilterEmoji(text.substr(begin, end - begin));
}

ZR::OutsideText ChangePlayerNameWindow::Name() const
{
    const auto field = input.Get();
    return CleanName(field ? field->Value() : std::string());
}

void ChangePlayerNameWindow::RenameDragon(const std::string& name) const
{
    const auto dragons = DragonProxy::Instance();
    if (!dragons || !itemData)
        return;
    if (const auto* type = std::any_cast<int32_t>(&itemData->obj))
        dragons->ChangeDragonName(name, *type);
    else
        ZRLog::PrintfWarning("ChangePlayerNameWindow: the dragon rename carries no dragon type");
}

void ChangePlayerNameWindow::onClickUse()
{
    const int32_t id = FirstId();
    const ZR::OutsideText name = Name();
    if (id == RENAME_DRAGON_ITEM) {
        if (!PlayerProxy::VerifyPlayerName(name.Raw()))
            return;
        RenameDragon(name.Raw());
    } else if (id == RENAME_PLAYER_ITEM) {
        if (!PlayerProxy::VerifyPlayerName(name.Raw()))
            return;
        if (auto net = NetProxy::Instance())
            net->OnChangePlayerName(name.Raw(), 0);
    } else {
        return;
    }
    Close();
}

void ChangePlayerNameWindow::onClickGetUse()
{
    const ZR::OutsideText name = Name();
    const int32_t id = FirstId();
    if (!PlayerProxy::VerifyPlayerName(name.Raw()))
        return;
    if (id == RENAME_DRAGON_ITEM) {
        RenameDragon(name.Raw());
    } else if (id == RENAME_PLAYER_ITEM) {
        const int64_t price = static_cast<int64_t>(storePrice) * currCount;
        if (price > std::numeric_limits<int32_t>::max() || price < 0)
            ZRLog::PrintfError("ChangePlayerNameWindow: price out of range");
        else if (auto net = NetProxy::Instance())
            net->OnChangePlayerName(name.Raw(), static_cast<int32_t>(price));
    }
    Close();
}

void ChangePlayerNameWindowMediator::OnCreate(const std::any& data)
{
    const auto* itemData = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&data);
    if (!itemData || !*itemData) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no item data");
        return;
    }
    if (auto view = std::dynamic_pointer_cast<ChangePlayerNameWindow>(Page()))
        view->initData(*itemData);
}
