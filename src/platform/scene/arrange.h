#pragma once

#include "platform/scene/node.h"

namespace platform {

/// Places the children of every active node that arranges them, and keeps scrolled content within its view.
void arrangeTree(Node& node);

}  // namespace platform
