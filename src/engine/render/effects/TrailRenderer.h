#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace scrap {

/// A band that narrows and fades along the way that its object has come. Switching it off clears it.
class TrailRenderer : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    bool IsEmitting() const { return emitting; }
    /// What has been laid fades out by itself.
    void SetEmitting(bool value);
    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override;
    void Draw(DrawContext& context) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        double time;
        /// Not joined to the point before it.
        bool startsStroke;
    };

    bool emitting = true;
    /// Seconds that a point lasts.
    float time = 0.25f;
    float width = 0.3f;
    Color color;
    bool additive = false;

    std::vector<Point> points;
    bool isStrokeOpen = false;
};

}  // namespace scrap
