// The wait over the equip button: it covers the button that sent the request, locks the
// other, and is made even when a button is missing, since the request goes out anyway.
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "game/equip/EquipButtonIndicator.h"
#include "net/transport/NetIndicatorVO.h"
#include <gtest/gtest.h>

namespace {

TEST(EquipButtonIndicatorTest, CoversTheSenderAndLocksTheOtherButtonThatIsThere)
{
    struct Case {
        const char* name;
        bool withTrigger;
        bool withLocked;
    };
    const Case cases[] {
        { "both buttons", true, true },
        { "no button to lock", true, false },
        { "no buttons", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto equipObject = engine::SceneObject::Create("btnEquip");
        const auto breakObject = engine::SceneObject::Create("btnBreak");
        engine::Weak<engine::UIButton> trigger, locked;
        if (c.withTrigger)
            trigger = equipObject->AddComponent<engine::UIButton>();
        if (c.withLocked)
            locked = breakObject->AddComponent<engine::UIButton>();
        const auto busy = EquipButtonIndicator(trigger, locked);
        ASSERT_NE(busy, nullptr);
        EXPECT_EQ(busy->POS, INDICATOR_POS::BUTTON);
        EXPECT_EQ(busy->trigger.Get(), c.withTrigger ? equipObject : nullptr);
        ASSERT_EQ(busy->mutexArray.size(), c.withLocked ? 1u : 0u);
        if (c.withLocked) {
            EXPECT_EQ(busy->mutexArray[0].Get(), breakObject);
        }
    }
}

}
