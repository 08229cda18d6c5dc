#pragma once
#include "engine/Math.h"
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId { 0 };
    Vector2 position {};      // pixels from the screen's bottom-left
    Vector2 deltaPosition {}; // moved since the previous frame
    TouchPhase phase { TouchPhase::Began };
    int tapCount { 1 };
};

enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, KeypadEnter = 271, UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    Home = 278, End = 279, LeftShift = 304, LeftControl = 306, Menu = 319,
};

// The device's input as the game reads it each frame: touches, the pointer, keys, typed
// text and the accelerometer. Tests and the executable inject events; they take effect
// at the start of the next frame, so every reader in a frame sees the same state. A
// press and its release never land in one frame: the release waits for the next.
// "Down"/"Up"/"this frame" states last one frame. The back key is Escape.
class Input final {
public:
    static constexpr int MaxMouseButtons = 3;

    // Touches.
    static int TouchCount();
    static Touch GetTouch(int index); // a default touch when out of range
    static const std::vector<Touch>& Touches();

    // Pointer.
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta(); // wheel this frame; y is the usual wheel

    // Keys.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Text typed this frame ('\b' for a backspace, '\n' for return).
    static const std::string& InputString();

    // Gravity in g along the device axes.
    static Vector3 Acceleration();

    // Injection.
    static void InjectTouchBegin(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    static void InjectTouchEnd(int fingerId);
    static void InjectTouchCancel(int fingerId);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectScroll(Vector2 delta);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string_view text);
    static void InjectAcceleration(Vector3 g);

    // Applies the injected events as one frame. Hooked to the running application's
    // heartbeat on first use; harmless to call again in the same frame.
    static void BeginFrame();
    // Forgets every touch, key, button and pending event (tests start from here).
    static void Reset();
};

}
