/*
 * Fills one reusable button from a menu entry and runs the entry's callback on a tap. SetData
 * stores the callback and the enabled flag that OnClick later reads, and resets what an earlier
 * entry may have left behind. OnClick is reached by name through the method table.
 */
#include "game/hud/MenuListItem.h"
#include "ui/widgets/ViewEvents.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuItemIcoConstants.h"
#include <optional>
#include <utility>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Red, green and blue from the first six hexadecimal digits, opaque; none when the text
// does not start with six of them.
std::optional<engine::Color> OpaqueColor(const std::string& text)
{
    if (text.size() < 6)
        return std::nullopt;
    float channels[3] {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[static_cast<size_t>(2 * i)]);
        const int low = HexDigit(text[static_cast<size_t>(2 * i + 1)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "47FDFFFF" gives 4 * 16 + 7 = 71 for red, or about 0.278; green is 253 / 255 and blue is
        // 1.
        channels[i] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return engine::Color { channels[0], channels[1], channels[2], 1 };
}

}

void MenuListItem::SetData(const std::string& spriteName, const std::string& title, const std::string& desc, ZRView::MenuItemVO::Action action,
    bool isEnabled, const ZRView::MenuItemVO::ProcessIco& processIco, const std::string& color)
{
    enable = isEnabled;
    s_name = spriteName;
    if (auto caption = label.Get())
        caption->SetText(title);
    callBack = std::move(action);

    auto mask = icoMask.Get();
    // Hidden first, because the previous entry may have shown it and this one may have no
    // progress.
    ViewEvents::SetActive(mask, false);
    if (auto second = lblDesc.Get()) {
        // Unreadable colour text leaves the label's current colour in place.
        if (auto parsed = OpaqueColor(color))
            second->SetColor(*parsed);
        if (desc.empty()) {
            ViewEvents::SetActive(second, false);
        } else {
            ViewEvents::SetActive(second, true);
            second->SetText(desc);
        }
    }
    if (auto icon = ico.Get()) {
        // Compared before the grey suffix is added, so a disabled gold button also gets 88.
        const int side = s_name == MenuItemIcoConstants::ICO_GOLD ? GOLD_ICON_SIZE : ICON_SIZE;
        icon->SetDimensions(side, side);
        icon->SetSpriteName(enable ? s_name : s_name + std::string(MenuItemIcoConstants::GRAY_SUFFIX));
    }
    if (processIco && mask) {
        ViewEvents::SetActive(mask, true);
        processIco(mask);
    }
}

void MenuListItem::OnClick()
{
    // Without a callback the tap does nothing, and the menu stays open even for an enabled button.
    if (!callBack)
        return;
    if (enable)
        if (auto menus = CircleMenuProxy::Instance())
            menus->HideMenu(CircleMenuProxy::ANY_SLOT);
    // Taken out first: the callback may fill this button again.
    auto action = std::move(callBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly to make a
    // second tap do nothing.
    callBack = nullptr;
    action();
}

const engine::MethodTable& MenuListItem::Methods() const
{
    // Built once on the first call, extending the base component's table.
    static const engine::MethodTable t = engine::MethodTable::Of<MenuListItem>(Component::Methods(), { { "OnClick", &MenuListItem::OnClick } });
    return t;
}

void MenuListItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(ico);
    map.Remap(icoMask);
    map.Remap(label);
    map.Remap(lblDesc);
}
