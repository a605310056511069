#pragma once

#include <cstdint>

namespace scrap {

/// Names one life of a `Tracked` thing. It stays safe to ask after the thing is gone.
class Life {
public:
    bool IsAlive() const { return slot != nullptr && *slot == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;

    std::uint64_t* slot = nullptr;
    std::uint64_t generation = 0;
};

/// Base of everything that can be the target of a `Ref` or own a subscription, routine or tween.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return life; }

    /// How many tracked things exist; a level count shows that nothing leaks.
    static int LiveCount();

protected:
    /// Makes every reference test false ahead of the destructor.
    void EndLife();

private:
    Life life;
};

}  // namespace scrap
