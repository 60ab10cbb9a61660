// What both floors share: a borderless window of the program's size, centred on the primary
// monitor as the program's is, and a lifetime given on the command line.
#pragma once

#include <gtk/gtk.h>

constexpr double kDefaultLifetimeSeconds = 60.0;

// The window quits the main loop when it is destroyed.
GtkWidget* NewFloorWindow(const char* title);

// A lifetime in seconds, above zero and at most a day; false for anything else.
bool ParseLifetime(const char* text, double& seconds);

// Ends the main loop that many seconds from now.
void QuitAfter(double seconds);
