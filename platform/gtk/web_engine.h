// The process's one web context: ephemeral website data, downloads refused, and the "res"
// scheme serving only the program's own resources.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace platform::gtk {

WebKitWebContext* SharedWebContext();

// The policy every response of the "res" scheme carries: nothing but the program's own
// resources can be reached.
const std::string& ContentSecurityPolicy();

}  // namespace platform::gtk
