#pragma once

#include <string_view>

namespace rummy {

/// The launcher's bundle is part of the program, so that its screen can say when the games' is missing.
std::string_view launcherBundleBytes();

}  // namespace rummy
