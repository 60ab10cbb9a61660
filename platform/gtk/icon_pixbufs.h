// Icon group images as pixbufs for the toolkit.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/bundle/icon_group.h"

namespace platform::gtk {

// A new list of new references, one per image that decodes.
GList* PixbufsOf(const formats::IconGroup& group);

}  // namespace platform::gtk
