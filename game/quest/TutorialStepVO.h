#pragma once
#include "core/mvc/INotification.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One step of a tutorial, a value copied whole wherever it goes.
struct TutorialStepVO {
    // One highlighted target.
    struct HighlightVO {
        // Every marker whose id equals it is highlighted.
        std::string TargetID;
        // A tap on it completes the step; its collider stays tappable while the rest is blocked.
        bool Clickable { false };
        // The view's template of this id; empty for the default one.
        std::string PrefabID;
        // Degrees about the screen axis.
        float Angle { 0 };
        // Placed at the centre of the widgets rather than of the collider.
        bool UseWidgetBounds { false };
        // Attached under the target itself.
        bool IsMeshRenderer { false };
    };

    struct NotificationsVO {
        // Sent once when the step is triggered; none when null.
        ZR::MVC::NotificationPtr SendOnStepStart;
        // The step is shown only after a notification of this name; empty: at once.
        std::string WaitBeforeStepReady;
        // Completes the step when it arrives, beside taps.
        std::string CompleteStepIfReceived;
        // Above 0: a worker notification completes only for a job of this type.
        int32_t CompleteStepWorkerType { 0 };
    };

    // Already translated; empty shows no speech box.
    std::string SpeechText;
    // Saved on the server when the step is passed and this is above 0.
    int32_t step { 0 };
    // None differs from an empty list in how taps are taken.
    std::optional<std::vector<HighlightVO>> Highlights {};
    NotificationsVO Notifications {};

    // Whether a highlight of the list is clickable (false for none).
    bool HasClickableHighlight() const;
};
