/*
 * Sorts the screen by width over height into one of three bands. The card scale, the heights of
 * the hand and its labels, and the logged text come from the same band, so the log shows which
 * layout is in use.
 */
#include "table/canvas_setting.h"

#include "platform/log.h"

namespace rummy::CanvasSetting {
namespace {

struct Band {
    float cardScale;
    float labelsY;
    float handY;
    std::string_view logText;
};

constexpr double kMediumFrom = 1.9;
constexpr double kMediumTo = 2.1;
constexpr Band kNarrow{1.45F, 202.5F, -290, "< 2"};
constexpr Band kMedium{1.6F, 197.5F, -280, "= 2"};
constexpr Band kWide{1.7F, 192.5F, -270, "> 2"};

float aspectRatio(const platform::Scene& scene) {
    return scene.screenSize().x / scene.screenSize().y;
}

// Both limits belong to the medium band. 1920 by 1080 gives about 1.78 and is narrow, 2160 by 1080
// gives 2 and is medium, 2400 by 1080 gives about 2.22 and is wide.
const Band& bandFor(double ratio) {
    if (ratio < kMediumFrom) return kNarrow;
    return ratio <= kMediumTo ? kMedium : kWide;
}

}  // namespace

void SetMatchRatio(platform::Scene& scene, float fitsWidthBelow) {
    scene.setMatchWidthOrHeight(aspectRatio(scene) < fitsWidthBelow ? 0 : 1);
}

float TableCardSize(const platform::Scene& scene) {
    const auto& band = bandFor(aspectRatio(scene));
    scene.node("groupTypeGamobjectHolder")->position = {0, band.labelsY};
    scene.node("MyCards")->position = {0, band.handY};
    return band.cardScale;
}

void logScreenShape(const platform::Scene& scene) {
    const float ratio = aspectRatio(scene);
    platform::log::info("Screen Width : {}  Screen Height : {}", scene.screenSize().x, scene.screenSize().y);
    platform::log::info("scaleFactor scaleFactor {} => {}", bandFor(ratio).logText, ratio);
}

}  // namespace rummy::CanvasSetting
