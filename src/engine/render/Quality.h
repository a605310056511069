#pragma once

#include "engine/core/Event.h"

/// How much work goes into a frame.
namespace scrap::Quality {

constexpr int lowestLevel = 0;
constexpr int highestLevel = 3;

/// What a level means.
struct Settings {
    /// The side of the shadow map in texels; 0 is no shadows.
    int shadowMapSize;
    bool softShadows;
    /// Samples a pixel; 0 is no multisampling.
    int samples;
    /// The world is drawn with at most this many pixels a side and then stretched; the interface never is.
    int longestSide;
};

/// The highest until it is set.
int Level();
/// A level out of range gives the nearest one.
void SetLevel(int level);
/// Raised with the new level whenever it changes, whoever changes it.
Event<int>& OnLevelChanged();
const Settings& Current();

/// The frames a second that the window's loop keeps below; 60 until it is set.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace scrap::Quality
