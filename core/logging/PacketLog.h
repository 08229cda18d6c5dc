#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The packet log line with the command the packet carries: besides the secrets, a packet
// of a command that carries what players write to each other (chat, mail, comments,
// translations, the player search) has the values of PlayerTextKeys starred, in every
// build. ZRLog::PrintfNet is this for a packet of no such command.
namespace PacketLog {

void Printf(std::string_view msg, bool isSend, int32_t cmd);
// The packet as logged: ZRLog::RedactSecrets, and the player text of cmd's packets.
std::string Redact(std::string_view packet, int32_t cmd);
bool CarriesPlayerText(int32_t cmd);
std::span<const std::string_view> PlayerTextKeys();

}
