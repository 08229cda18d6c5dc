/*
 * Fills the page's rows from plain values and hides a row that has nothing to show. The update
 * methods work on separate widgets, so they do not depend on each other's order, and the amounts
 * are not kept here. Widgets are held weakly: each is fetched and checked before use, and one that
 * is gone is skipped. The purchase itself leaves through BuyHandler.
 */
#include "game/items/QuickShop.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include <cmath>

void QuickShop::Created()
{
    if (auto label = lblDesc.Get())
        label->SetText("");
    if (auto label = lblFree.Get())
        label->SetText(ZR::Translate("common.free"));
}

const engine::MethodTable& QuickShop::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<QuickShop>(ZRContent::Methods(), { { "OnBuy", &QuickShop::OnBuy } });
    return t;
}

void QuickShop::UpdateUI(bool show, const engine::Weak<engine::SceneObject>& row)
{
    if (auto o = row.Get(); o && o->ActiveInHierarchy() != show)
        o->SetActive(show);
}

void QuickShop::UpdateTime(const ZRClient::WorkerPtr& busyWorker)
{
    // No job counts as 0 seconds left, so a missing job and a finished one take the same path: the
    // row is hidden and its label keeps the old text.
    const int32_t left = busyWorker ? busyWorker->Lefttime() : 0;
    UpdateUI(left > 0, time);
    if (left > 0)
        if (auto label = lblTime.Get())
            label->SetText(Formatter::FormatTime(left, false));
}

void QuickShop::ShowItemRow(const engine::Weak<engine::SceneObject>& row, const engine::Weak<engine::UITexture>& icon,
    const engine::Weak<engine::UILabel>& label, const std::string& path, int32_t count)
{
    UpdateUI(count > 0, row);
    if (count <= 0)
        return;
    auto picture = icon.Get();
    if (auto items = ItemProxy::Instance(); items && picture) {
        // The picture may arrive after the page is gone, so the callback holds the widget weakly
        // and drops the texture then.
        const engine::Weak<engine::UITexture> target(picture);
        items->loadItemIconTexture2D(
            path,
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            picture.get());
    }
    // Item pictures face the other way in a right-to-left language.
    if (picture && picture->Object() && LanguageManager::isGameLangRTL()) {
        const auto scale = picture->Object()->LocalScale();
        // The absolute value keeps repeated refreshes stable: a width scale of 1 becomes -1, and
        // -1 stays -1 instead of flipping back.
        picture->Object()->SetLocalScale({ -std::abs(scale.x), scale.y, scale.z });
    }
    if (auto text = label.Get())
        text->SetText(ExtraMethods::FormatWithComma(count));
}

void QuickShop::UpdateItem(const std::string& icoPath, int32_t count, const std::string& icoPath2, int32_t count2)
{
    ShowItemRow(item, icoItem, lblItem, icoPath, count);
    ShowItemRow(item2, icoItem2, lblItem2, icoPath2, count2);
}

void QuickShop::Layout(int64_t amount, const engine::Weak<engine::SceneObject>& row, const engine::Weak<engine::UILabel>& label)
{
    UpdateUI(amount > 0, row);
    if (amount > 0)
        if (auto text = label.Get())
            text->SetText(ExtraMethods::FormatWithComma(amount));
}

void QuickShop::UpdateResources(int64_t foodAmount, int64_t woodAmount, int64_t stoneAmount, int64_t oreAmount)
{
    Layout(foodAmount, food, lblFood);
    Layout(woodAmount, wood, lblWood);
    Layout(stoneAmount, stone, lblStone);
    Layout(oreAmount, ore, lblOre);
}

void QuickShop::UpdateGold(int32_t gold)
{
    auto box = goldContainer.Get();
    auto free = btnFree.Get();
    if (box && box->Object())
        box->Object()->SetActive(gold != 0);
    if (free && free->Object())
        free->Object()->SetActive(gold == 0);
    // At 0 the price box is already hidden, so its label is left alone.
    if (gold == 0)
        return;
    auto label = lblGold.Get();
    if (label)
        label->SetText(ExtraMethods::FormatWithComma(gold));
    // Comes after SetText so that the icon and label are arranged with the new price in place.
    // Without a box the width passed is 0.
    Utils::ConnectLabelAndIco(box ? box->Width() : 0, imgGold.Get().get(), label.get(), GOLD_GAP);
}

void QuickShop::OnBuy()
{
    // Copied: the purchase closes the window, which may drop the subscriber.
    if (auto handler = BuyHandler)
        handler();
}
