/*
 * Gives the page's input its translated placeholder on waking and passes the widget references
 * through the reference map.
 */
#include "game/social/chat/Chat.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"

void Chat::Awake()
{
    if (auto input = inputTxt.Get())
        input->SetDefaultText(ZR::Translate(PLACEHOLDER));
}

void Chat::RemapReferences(const engine::ReferenceMap& map)
{
    // Each reference field of the class has its line here; a new one needs its own, or the remap
    // passes it by.
    map.Remap(listview);
    map.Remap(sendButton);
    map.Remap(inputTxt);
    map.Remap(lblSendText);
    map.Remap(emojiPanel);
    map.Remap(cellPrefabs);
    map.Remap(selfCellPrefabs);
    map.Remap(itemMoreTemplate);
    map.Remap(bar);
    map.Remap(lblMsgCount);
}
