#include "game/march/SearchMap.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "engine/Math.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/ServerProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<SearchMap, SearchMapMediator>();

constexpr int32_t MAX_CELL = 799;

// An optional kingdom that is no integer counts as none the list knows.
constexpr int32_t NO_KINGDOM = std::numeric_limits<int32_t>::min();

std::string Number(float v)
{
    if (!std::isfinite(v))
        return "0";
    return std::to_string(static_cast<int64_t>(std::clamp(static_cast<double>(v), -1e15, 1e15)));
}

}

const engine::MethodTable& SearchMap::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SearchMap>(ZRContent::Methods(),
        { { "OnValueChange", &SearchMap::OnValueChange }, { "OnGoto", &SearchMap::OnGoto }, { "OnBookMark", &SearchMap::OnBookMark } });
    return t;
}

void SearchMap::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    for (auto* l : { &lblKingDom, &lblX, &lblY, &lblGoto })
        map.Remap(*l);
    for (auto* i : { &txtKingDom, &txtX, &txtY })
        map.Remap(*i);
}

void SearchMap::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblGoto, ZR::Translate("common.goto"));
    ViewEvents::SetText(lblKingDom, ZR::Translate("common.kingdom"));
}

std::optional<int32_t> SearchMap::ParseInt(const std::string& text)
{
    int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range && end == last)
        return text.find('-') == std::string::npos ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    if (ec != std::errc {} || end != last)
        return std::nullopt;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t SearchMap::ReadInt(const std::string& text) { return ParseInt(text).value_or(0); }

void SearchMap::OnValueChange()
{
    auto x = txtX.Get();
    auto y = txtY.Get();
    if (!x || !y || x->Value().empty() || y->Value().empty() || m_writing)
        return;
    // Writing back raises the change again.
    m_writing = true;
    x->SetValue(std::to_string(std::clamp(ReadInt(x->Value()), 0, MAX_CELL)));
    y->SetValue(std::to_string(std::clamp(ReadInt(y->Value()), 0, MAX_CELL)));
    m_writing = false;
}

void SearchMap::OnGoto()
{
    auto x = txtX.Get();
    auto y = txtY.Get();
    if (!x || !y || x->Value().empty() || y->Value().empty() || !SearchMapHandler)
        return;
    auto kingdom = txtKingDom.Get();
    const auto kid = kingdom ? ParseInt(kingdom->Value()) : std::nullopt;
    SearchMapHandler(std::clamp(ReadInt(x->Value()), 0, MAX_CELL), std::clamp(ReadInt(y->Value()), 0, MAX_CELL), kid.value_or(NO_KINGDOM));
}

void SearchMap::OnBookMark()
{
    if (OpenBookMarkHandler)
        OpenBookMarkHandler();
}

void SearchMapMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.Get()) {
        view->SearchMapHandler = &SearchMapMediator::OnSearchMap;
        view->OpenBookMarkHandler = &SearchMapMediator::OnOpenBookMark;
    }
}

void SearchMapMediator::OnRemove()
{
    if (auto view = m_view.Get()) {
        view->SearchMapHandler = nullptr;
        view->OpenBookMarkHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void SearchMapMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialogs.bookmark.title"));
    auto view = m_view.Get();
    if (!view)
        return;
    if (auto kingdom = view->txtKingDom.Get())
        kingdom->SetValue(std::to_string(ZRGameVO::CurrentKid));
    if (const auto* pos = std::any_cast<engine::Vector2>(&data)) {
        if (auto x = view->txtX.Get())
            x->SetValue(Number(pos->x));
        if (auto y = view->txtY.Get())
            y->SetValue(Number(pos->y));
    }
}

void SearchMapMediator::OnSearchMap(int32_t x, int32_t y, int32_t kingdom)
{
    const auto servers = ServerProxy::Instance();
    const bool known = kingdom != NO_KINGDOM && servers && servers->HasKingDom(kingdom);
    if (auto scenes = SceneProxy::Instance())
        scenes->GoToMap(x, y, known ? kingdom : -1, true, nullptr);
}

void SearchMapMediator::OnOpenBookMark()
{
    ZRFrameManager::Open(WindowID::BOOKMARK_DIALOG, ContentID::BOOKMARK_NAVIGATION, {}, WindowStyle::POP_WINDOW);
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::SEARCH_MAP_DIALOG));
}
