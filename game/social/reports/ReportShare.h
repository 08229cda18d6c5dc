#pragma once
// Sharing a report into the alliance chat, which the battle and the scout rows do alike: the
// confirm alert, the alliance test that opens the alliance tutorial instead, and the link line.
#include <functional>
#include <string>

namespace ReportShare {

// The confirm alert; confirm runs on its OK.
void Ask(std::function<void()> confirm);
// True in an alliance; else the alliance tutorial opens over the mailbox, which closes.
bool InAllianceElseTutorial();
// The toast and the line: names as a link to target, the link after the names right to left.
void Send(const std::string& names, const std::string& target, bool rtl);

}
