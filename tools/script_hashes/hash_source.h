// The content-policy hash source of a script's text: 'sha256-' and the base64 of its digest.
#pragma once

#include <string>

std::string HashSourceOf(const std::string& script);
