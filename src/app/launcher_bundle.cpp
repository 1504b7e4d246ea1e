/*
 * Places the launcher's archive in read-only data with the assembler's `.incbin`, and gives the
 * bytes between its two labels as a view, without copying.
 */
#include "app/launcher_bundle.h"

asm(".pushsection .rodata\n"
    "kLauncherBundleStart:\n"
    ".incbin \"" LAUNCHER_BUNDLE
    "\"\n"
    "kLauncherBundleEnd:\n"
    ".popsection\n");

extern "C" [[gnu::visibility("hidden")]] const char kLauncherBundleStart[];
extern "C" [[gnu::visibility("hidden")]] const char kLauncherBundleEnd[];

namespace rummy {

std::string_view launcherBundleBytes() {
    return {kLauncherBundleStart, kLauncherBundleEnd};
}

}  // namespace rummy
