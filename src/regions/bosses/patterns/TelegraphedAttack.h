#pragma once

#include "regions/bosses/RegionBossAttackBase.h"

namespace scrap {

class SpriteRenderer;

/// A pattern that shows on the ground where it is about to strike.
class TelegraphedAttack : public RegionBossAttackBase {
public:
    static void Describe(Fields<TelegraphedAttack>& fields);

    void Init(RegionBossControllerBase& boss) override;

protected:
    using Sprites = std::vector<Ref<SpriteRenderer>>;

    virtual Sprites Visualizers() const { return {attackVisualizer}; }
    /// Fades the visualizers in over `attackStartTime`.
    Routine Telegraph();
    void FadeVisualizersOut(float duration) const { FadeVisualizers(attackVisualizerDefaultColor, duration); }
    void HideVisualizers() const;

    Ref<SpriteRenderer> attackVisualizer;

private:
    void FadeVisualizers(Color color, float duration) const;

    Color attackVisalizerDoneColor;
    Color attackVisualizerDefaultColor;
};

}  // namespace scrap
