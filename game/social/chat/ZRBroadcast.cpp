/*
 * Runs a broadcast banner from display to removal. Show stores the record, builds the text, starts
 * the scroll and schedules OnDelete, which hides the banner and reports its name through OnRemove.
 * SetContent turns valid coordinates into links, and OnClick takes the link under the pointer
 * apart again to move the map.
 */
#include "game/social/chat/ZRBroadcast.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/text/ChatText.h"
#include "core/utils/IdText.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UICamera.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/chat/ChatLineMarkup.h"
#include "game/map/MapPlaceCheck.h"
#include <vector>

namespace {

constexpr int32_t DEFAULT_LOOP_TIME = 3;

// The number of first passes a banner shows for (106001).
int32_t LoopTime()
{
    return GameConfigOr<int32_t>(&GameConfigGDS::broadcast_loopTime, DEFAULT_LOOP_TIME, "ZRBroadcast", "broadcast_loopTime");
}

}

const engine::MethodTable& ZRBroadcast::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ZRBroadcast>(Component::Methods(), {
        { "OnDelete", &ZRBroadcast::OnDelete },
        { "OnClick", &ZRBroadcast::OnClick },
    });
    return t;
}

void ZRBroadcast::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(looptext);
    map.Remap(lblContent);
}

void ZRBroadcast::Show(const std::any& record)
{
    if (auto* o = Object())
        o->SetActive(true);
    // A record of another type leaves the previous broadcast in place, and its text is built
    // again.
    if (const auto* vo = std::any_cast<BroadCastVO>(&record))
        broadcast = *vo;
    // An OnDelete still pending from an earlier Show would end this one too soon.
    RemoveInvoke("OnDelete");
    SetContent();
    auto loop = looptext.Get();
    if (!loop)
        return;
    loop->Play();
    // With a duration of 8 seconds and a loop time of 3, removal comes after 24 seconds.
    Invoke("OnDelete", loop->duration * static_cast<float>(LoopTime()));
}

void ZRBroadcast::SetContent()
{
    auto label = lblContent.Get();
    if (!label)
        return;
    // The predicate decides which matches become links: both numbers must parse and the place must
    // lie in the kingdom.
    std::string text = Utils::CreateCoordURL(Utils::FindCoordMatches(broadcast.content), broadcast.content, [](const Utils::CoordMatch& m) {
        const auto x = ParseIntText<int32_t>(m.x);
        const auto y = ParseIntText<int32_t>(m.y);
        return x && y && ChatLineMarkup::IsCoordInKingdom(*x, *y);
    });
    if (LanguageManager::isGameLangRTL()) {
        // The text is converted here, so the label's own conversion is switched off to avoid doing
        // it twice. The colour tag is added afterwards and stays out of the conversion.
        label->SetRtlConvert(false);
        text = ZRRTL::Convert(text);
    }
    label->SetText("[EBE9E5FF]" + text);
}

void ZRBroadcast::OnClick()
{
    auto label = lblContent.Get();
    if (!label)
        return;
    const std::string url = label->GetUrlAtPosition(engine::UICamera::LastWorldPosition());
    if (url.empty() || url.find(Utils::COORD_LINK_MARKER) == std::string::npos)
        return;
    // Splits at each '*', keeping the tail as the last piece. For "a*12*34" the pieces are "a",
    // "12" and "34", giving x 12 and y 34. With fewer than three pieces both stay empty and the
    // click is ignored.
    std::vector<std::string_view> pieces;
    std::string_view rest = url;
    for (size_t at = rest.find('*'); at != std::string_view::npos; at = rest.find('*')) {
        pieces.push_back(rest.substr(0, at));
        rest.remove_prefix(at + 1);
    }
    pieces.push_back(rest);
    const auto x = pieces.size() > 2 ? ParseIntText<int32_t>(pieces[1]) : std::nullopt;
    const auto y = pieces.size() > 2 ? ParseIntText<int32_t>(pieces[2]) : std::nullopt;
    if (!x || !y || !ZRClient::CheckMapPlace(*x, *y, -1, "ZRBroadcast: map link"))
        return;
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(*x, *y, -1, true, nullptr);
}

void ZRBroadcast::Hide()
{
    if (auto* o = Object())
        o->SetActive(false);
    if (auto loop = looptext.Get())
        loop->Stop();
}

void ZRBroadcast::OnDelete()
{
    auto* o = Object();
    if (!OnRemove || !o || !o->ActiveSelf())
        return;
    // Hidden first, so OnRemove hears of a banner that is already inactive and stopped.
    Hide();
    OnRemove(o->Name());
}

void ZRBroadcast::RemoveInvoke(const std::string& methodName)
{
    if (IsInvoking(methodName))
        CancelInvoke(methodName);
}
