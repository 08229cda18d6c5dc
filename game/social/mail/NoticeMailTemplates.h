#pragma once

// The templates of the news mail, the alliance notice and the player's messages to the
// whole alliance, under "Prefabs/UI/Message/".
class NoticeMailTemplates final {
public:
    static void Register();
};
