#pragma once

#include "world/blockers/BlockerBase.h"

namespace scrap {

/// A blocker whose obstacle is unseen: only its pad and its bubble show.
class EmptyBlocker : public BlockerBase {
public:
    static void Describe(Fields<EmptyBlocker>& fields);

    void OpenBlocker() override;
    /// For authors: turns a position that was written in the world's space into a local one.
    void ResetLocalPos();

private:
    void OnCreate() override;
    void FirstOpenAnimation() override;

    Ref<Object> blockerObject;
};

/// A barrier that swings out of the way.
class OutpostBlocker : public BlockerBase {
public:
    static void Describe(Fields<OutpostBlocker>& fields);

private:
    void FirstOpenAnimation() override;

    Ref<Object> animatedObject;
    /// Its local angles when open.
    Vector3 openObjectVector{0};
};

/// Somebody who wants a toll. He stays where he is until the location is next loaded.
class CharacterBlocker : public BlockerBase {};

}  // namespace scrap
