#include "game/quest/TutorialView.h"

void TutorialView::Clear()
{
    step = 0;
    highlight.clear();
    speech.clear();
}

void TutorialView::Awake() { instance = std::static_pointer_cast<TutorialView>(shared_from_this()); }

void TutorialView::OnDestroy()
{
    if (instance.Get().get() == this)
        instance.Reset();
}
