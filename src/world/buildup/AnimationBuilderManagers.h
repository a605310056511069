#pragma once

#include "engine/scene/Component.h"
#include "world/buildup/AnimationBuilderQueueData.h"
#include "world/buildup/IAnimationBuilderPart.h"

namespace scrap {

class PlayerController;

/// One wave of a tile's build-up.
class IAnimationBuilderManager {
public:
    /// The wave's rank: lower ones run first.
    virtual int GetAnimationQueue() const = 0;
    /// The routine ends when the last part that it started has finished.
    virtual RoutineHandle BuildParts() = 0;
    virtual void DestroyPartsImmediatly() = 0;
    virtual void BuildPartsImmediatly() = 0;

protected:
    ~IAnimationBuilderManager() = default;
};

/// Reveals the build-up parts at and below its object in small batches, nearest to the player first.
class AnimationBuilderManagerBase : public Component, public IAnimationBuilderManager {
public:
    static void Describe(Fields<AnimationBuilderManagerBase>& fields);

    int GetAnimationQueue() const override { return -1; }
    RoutineHandle BuildParts() override;
    void DestroyPartsImmediatly() override;
    void BuildPartsImmediatly() override;

protected:
    virtual void Initialization();

    Ref<AnimationBuilderQueueData> queueData;
    float animationTime = 0.5f;

private:
    void OnCreate() override { Initialization(); }
    Routine Reveal();

    std::vector<Ref<IAnimationBuilderPart>> animationParts;
    Ref<PlayerController> player;
};

/// A manager that takes its rank and time from one entry of the queue data.
template <AnimationBuilderManagerType type>
class QueuedBuilderManager : public AnimationBuilderManagerBase {
public:
    int GetAnimationQueue() const override { return queueData->GetAnimationQueue(type); }

protected:
    void Initialization() override {
        AnimationBuilderManagerBase::Initialization();
        animationTime = queueData->GetAnimationTime(type);
    }
};

class GroundAnimationBuilderManager : public QueuedBuilderManager<AnimationBuilderManagerType::Ground> {};
class DecorationAnimationBuilderManager : public QueuedBuilderManager<AnimationBuilderManagerType::Decoration> {};
class HouseAnimationBuilderManager : public QueuedBuilderManager<AnimationBuilderManagerType::House> {};
class InteractableAnimationBuilderManager : public QueuedBuilderManager<AnimationBuilderManagerType::Interactable> {};
class CharactersAnimationBuilderManager : public QueuedBuilderManager<AnimationBuilderManagerType::Characters> {};

}  // namespace scrap
