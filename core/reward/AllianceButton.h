#pragma once

namespace Utils {

// Opens the alliance dialog of the player's alliance ("id", "from" 1, "isUI") when the
// player has one, else the alliance tutorial. Nothing while the frame manager is absent.
void PressAllianceButton(bool isChromeButton);

}
