#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <optional>

namespace engine {

// A 2D physics body. No forces are simulated: the body is at its object's world x and y,
// and a MovePosition lands at the next fixed physics step, as path walkers expect.
class Rigidbody2D final : public Cloneable<Rigidbody2D> {
public:
    Vector2 Position() const;
    // At once; world z is kept.
    void SetPosition(Vector2 position);
    // At the next fixed step; a later call before it wins.
    void MovePosition(Vector2 position) { m_pending = position; }

    void FixedUpdate() override;
    void OnDisable() override { m_pending.reset(); }
    std::string_view TypeName() const override { return "Rigidbody2D"; }

private:
    std::optional<Vector2> m_pending;
};

}
