#include "game/events/activity/ActivityPreDetailView.h"
#include "content/LanguageManager.h"
#include "content/resources/ResourceManager.h"
#include "content/text/ZRRTL.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/platform/SystemServices.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cctype>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityPreDetailView, ActivityPreDetailViewMediator>();

}

void ActivityPreDetailView::Awake()
{
    (void)registered;
    ZRContent::Awake();
    const engine::Weak<ActivityPreDetailView> self(std::static_pointer_cast<ActivityPreDetailView>(shared_from_this()));
    if (auto s = shadow.Get()) {
        s->GetTopItemY = [self] { auto me = self.Get(); return me ? me->GetTopItemY() : 0.f; };
        s->GetBottomItemY = [self] { auto me = self.Get(); return me ? me->GetBottomItemY() : 0.f; };
        s->GetBottomItemHeight = [self] { auto me = self.Get(); return me ? me->GetBottomItemHeight() : 0.f; };
    }
}

float ActivityPreDetailView::GetTopItemY()
{
    auto l = lblDesc.Get();
    return l && l->Object() ? l->Object()->LocalPosition().y : 0;
}

float ActivityPreDetailView::GetBottomItemY() { return GetTopItemY(); }

float ActivityPreDetailView::GetBottomItemHeight()
{
    auto l = lblDesc.Get();
    auto box = l && l->Object() ? l->Object()->GetComponent<engine::BoxCollider>() : nullptr;
    return box ? box->Size().y : 0;
}

void ActivityPreDetailView::SetData(const ZRClient::ActivityPtr& vo)
{
    if (!vo)
        return;
    ViewEvents::SetText(lblTitle, vo->activity_name());
    ViewEvents::SetText(lblTime, ZR::Translate("event.duration.name",
        { { "start", Utils::formatterTimestampUTC(vo->start_time) }, { "end", Utils::formatterTimestampUTC(vo->end_time) } }));
    std::string text = vo->activity_desc();
    if (auto desc = lblDesc.Get()) {
        if (LanguageManager::isGameLangRTL()) {
            desc->SetRtlConvert(false);
            text = ZRRTL::MultilineConvert(desc, text, desc->Width(), nullptr, 3, false);
        }
        desc->SetText("[242217]" + text);
    }
    if (auto bg = title_bg.Get()) {
        auto title = lblTitle.Get();
        bg->SetWidth((title ? title->Width() : 0) + TITLE_PADDING);
    }
    if (vo->asset_name.empty())
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = true;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
    const std::string name = vo->asset_name;
    const engine::Weak<ActivityPreDetailView> self(std::static_pointer_cast<ActivityPreDetailView>(shared_from_this()));
    const std::weak_ptr<ZRClient::ActivityVO> event(vo);
    ResourceManager::Instance().getBundleAssets(shared_from_this(), name, typeid(engine::Texture2D), [self, event, name](const ZR::AssetBundles::AssetObject& asset) {
        auto me = self.Get();
        auto activity = event.lock();
        // The event shows another picture by now.
        if (!me || !activity || activity->asset_name != name)
            return;
        if (auto texture = asset.As<engine::Texture2D>())
            if (auto picture = me->image.Get())
                picture->SetMainTexture(std::move(texture));
        NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
    });
}

void ActivityPreDetailView::OnClick()
{
    auto desc = lblDesc.Get();
    if (!desc)
        return;
    const std::string url = desc->GetUrlAtPosition(engine::UICamera::LastWorldPosition());
    if (!url.empty() && OnClickHandler) {
        auto handler = OnClickHandler;
        handler(url);
    }
}

const engine::MethodTable& ActivityPreDetailView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityPreDetailView>(ZRContent::Methods(), { { "OnClick", &ActivityPreDetailView::OnClick } });
    return t;
}

void ActivityPreDetailView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblDesc);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(image);
    map.Remap(title_bg);
    map.Remap(indicator);
    map.Remap(shadow);
}

void ActivityPreDetailViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock())
        view->OnClickHandler = [this](const std::string& url) { OnClickHandler(url); };
}

void ActivityPreDetailViewMediator::OnRemove()
{
    if (auto view = m_view.lock())
        view->OnClickHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void ActivityPreDetailViewMediator::OnCreate(const std::any& data)
{
    const auto* activity = std::any_cast<ZRClient::ActivityPtr>(&data);
    auto view = m_view.lock();
    if (!activity || !*activity || !view)
        return;
    SetTitle((*activity)->activity_title());
    view->SetData(*activity);
}

bool ActivityPreDetailViewMediator::IsWebLink(std::string_view url)
{
    std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t rest = 0;
    if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else
        return false;
    const auto hostEnd = url.find_first_of("/?#", rest);
    const auto host = url.substr(rest, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - rest);
    if (host.empty())
        return false;
    // No spaces or control characters anywhere in a link handed to the platform.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void ActivityPreDetailViewMediator::OnClickHandler(const std::string& url)
{
    if (!IsWebLink(url)) {
        ZRLog::PrintfWarning("ActivityPreDetailView: link ignored, not a web address");
        return;
    }
    engine::SystemServices::OpenURL(url);
}
