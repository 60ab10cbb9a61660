// A dialog template described in text, one line each for the window and its controls:
//
//   style 0x800800C8            exstyle 0          help 0
//   position 0 0                size 479 284
//   caption "text"              font 8 400 0 1 "MS Shell Dlg"
//   control CLASS ID STYLE X Y CX CY TITLE [EXSTYLE]
//
// CLASS is a class number (0x0080 button, 0x0082 static) or a quoted name; TITLE a quoted text
// or #number (a resource by number). Texts are UTF-8; lines starting with # are comments.
#pragma once

#include <istream>

#include "formats/dialog_template.h"

namespace resource_compiler {

// Throws std::runtime_error naming the line it cannot read.
formats::DialogTemplate ReadDialogDescription(std::istream& in);

}  // namespace resource_compiler
