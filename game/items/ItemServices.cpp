/*
 * Lets the toast layer get item names and icons through an interface, by forwarding its calls to
 * the item proxy.
 */
#include "game/items/ItemServices.h"
#include "core/services/Service.h"
#include "game/items/ItemProxy.h"
#include "ui/toast/IToastItems.h"

namespace {

class ToastItems final : public IToastItems {
public:
    std::string itemName(int32_t itemId) override
    {
        auto items = ItemProxy::Instance();
        auto item = items ? items->getGdsItemRecord(itemId) : nullptr;
        return item ? item->name() : std::string();
    }
    void loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> done) override
    {
        // Without a proxy, done is never called, so a caller must not wait for it.
        if (auto items = ItemProxy::Instance())
            items->loadItemIconTexture2D(path, std::move(done), nullptr);
    }
};

}

void InstallItemServices() { Service<IToastItems>::Install(std::make_shared<ToastItems>()); }
