#pragma once

#include "platform/scene/scene.h"

/// Fits the table to the screen, once, when the scene starts.
namespace rummy::CanvasSetting {

/// Keeps the surface's width on a screen narrower than `fitsWidthBelow`, and its height on any other.
void SetMatchRatio(platform::Scene& scene, float fitsWidthBelow);

/// Places the hand and its labels for the screen's shape, and gives the scale of the hand's cards.
float TableCardSize(const platform::Scene& scene);

void logScreenShape(const platform::Scene& scene);

}  // namespace rummy::CanvasSetting
