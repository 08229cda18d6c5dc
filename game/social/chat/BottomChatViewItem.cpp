/*
 * Fills the row's labels from a channel's lines. setData writes titles and contents, then
 * AdjustWidth measures the printed titles and gives each content the space left beside them, and
 * CheckWarp shortens contents that don't fit that space. Each step reads what the one before it
 * left in the labels, so their order is fixed. A tap is passed on to the strip around the row.
 */
#include "game/social/chat/BottomChatViewItem.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/scene/ScreenInfo.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "core/utils/Utf8Decode.h"
#include "engine/ReferenceMap.h"
#include "game/social/chat/BottomChatView.h"
#include "game/social/chat/ChatProxy.h"
#include <memory>
#include <vector>

namespace {

// The text less its last n code points, whole characters only.
std::string WithoutLast(const std::string& text, int n)
{
    // Byte offset at which each code point starts, so the cut below can't fall inside a multi-byte
    // character.
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); at += ZR::DecodeUtf8(text, at).length)
        starts.push_back(at);
    // With n or fewer code points nothing is left, and the index below would go under zero.
    if (static_cast<int>(starts.size()) <= n)
        return {};
    // With five one-byte letters and n = 2, starts[3] is 3, so the first three letters stay.
    return text.substr(0, starts[starts.size() - static_cast<size_t>(n)]);
}

}

void BottomChatViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto& label : lblChatTitles)
        map.Remap(label);
    for (auto& label : lblChatContents)
        map.Remap(label);
}

const engine::MethodTable& BottomChatViewItem::Methods() const
{
    // Built on the first call and shared by all rows; it extends the base table, so the inherited
    // handlers stay reachable by name.
    static const engine::MethodTable t = engine::MethodTable::Of<BottomChatViewItem>(ViewListItem::Methods(), { { "OnClick", &BottomChatViewItem::OnClick } });
    return t;
}

void BottomChatViewItem::Awake()
{
    for (const auto& content : lblChatContents)
        if (auto label = content.Get())
            label->ProcessText();
    // Index 1 is the lower line. Only the scene objects are switched off; setData goes on writing
    // to those labels.
    if (ScreenInfo::hasNotch()) {
        for (auto* lower : { &lblChatTitles[1], &lblChatContents[1] })
            if (auto label = lower->Get())
                label->Object()->SetActive(false);
    }
}

void BottomChatViewItem::setData(const ZRView::ChatList& list, int32_t channel)
{
    // An index past the end or a null entry gives a fresh empty line, so callers can use the
    // result without a check.
    const auto lineAt = [&](size_t i) { return i < list.size() && list[i] ? list[i] : std::make_shared<ZRView::ChatVO>(); };
    const auto set = [](const engine::Weak<engine::UILabel>& weak, std::string text) {
        if (auto label = weak.Get())
            label->SetText(std::move(text));
    };
    // The newest line comes first, so an empty one is taken to mean the channel has nothing to
    // show. The default text then goes into the lower content label and the other labels are
    // cleared.
    if (lineAt(0)->chatMSG().empty()) {
        set(lblChatTitles[0], "");
        set(lblChatTitles[1], "");
        set(lblChatContents[0], "");
        if (channel == ChatProxy::kingdom() || channel == ChatProxy::cross())
            set(lblChatContents[1], ZR::Translate("chat.bottom.defaultKingdom"));
        else if (channel == ChatProxy::alliance())
            set(lblChatContents[1], ZR::Translate("chat.bottom.defaultAlliance"));
        AdjustWidth();
        return;
    }
    const bool rtl = LanguageManager::isGameLangRTL();
    for (size_t i = 0; i < lblChatTitles.size(); ++i) {
        auto label = lblChatTitles[i].Get();
        if (!label)
            continue;
        const std::string title = lineAt(i)->chatTitle;
        if (rtl) {
            // The title is converted by hand below, so the label's own conversion is turned off
            // first, or the text would go through it twice. The colon is joined on after the
            // conversion and goes in front of the title.
            label->SetRtlConvert(false);
            label->SetText(title.empty() ? std::string() : " :" + ZRRTL::Convert(title));
        } else {
            label->SetText(title.empty() ? std::string() : title + ": ");
        }
    }
    for (size_t i = 0; i < lblChatContents.size(); ++i)
        set(lblChatContents[i], lineAt(i)->chatMSG().Markup());
    // Has to follow the titles, whose printed size it reads, and come before CheckWarp, which
    // wraps against the widths set here.
    AdjustWidth();
    if (!rtl)
        CheckWarp();
}

void BottomChatViewItem::AdjustWidth()
{
    const bool rtl = LanguageManager::isGameLangRTL();
    for (size_t i = 0; i < lblChatContents.size(); ++i) {
        auto title = lblChatTitles[i].Get();
        auto content = lblChatContents[i].Get();
        if (!title || !content)
            continue;
        // A title 80.6 wide gives w = 80 + 3 = 83 and a content width of 520 - 83 = 437. Left to
        // right, x is 83; right to left, it is the middle of that span, 83 + 218 = 301.
        const int w = ZR::TruncateToInt(title->PrintedSize().x) + TITLE_GAP;
        const int width = CHAT_LABEL_WIDTH - w;
        const float x = rtl ? static_cast<float>(w + width / 2) : static_cast<float>(w);
        content->Object()->SetLocalPosition({ x, LINE_Y[i], 1 });
        content->SetWidth(width);
    }
}

void BottomChatViewItem::CheckWarp()
{
    for (const auto& weak : lblChatContents) {
        auto label = weak.Get();
        if (!label)
            continue;
        std::string fitting;
        const std::string text = label->Text();
        // Wrap leaves the part that fits in fitting and returns false when some text is left over.
        // Two code points are then given up to make room for the dots; if fitting holds two or
        // fewer, only the dots remain.
        if (!label->Wrap(text, fitting))
            label->SetText(WithoutLast(fitting, 2) + std::string(ELLIPSIS));
    }
}

void BottomChatViewItem::OnClick()
{
    auto strip = Object() ? Object()->GetComponentInParent<BottomChatView>() : nullptr;
    // A row outside any strip falls back to the HUD's; with neither, the tap does nothing.
    if (!strip)
        strip = BottomChatView::OfHud();
    if (strip)
        strip->OnShowChatView("");
}
