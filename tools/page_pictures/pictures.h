// The drawings of the page pictures. Each paints the whole width x height area of a fresh
// surface; the ones kept as bitmaps paint every pixel opaque.
#pragma once

#include <cairo.h>

namespace page_pictures {

// Header banner: a blue-to-cyan gradient crossed by the faint lines of a polygon mesh.
void DrawBanner(cairo_t* cr, int width, int height);

// A glossy progress bar on white, its left half done.
void DrawProgressBar(cairo_t* cr, int width, int height);

// Light grey diagonal stripes that repeat seamlessly in both directions.
void DrawStripeTile(cairo_t* cr, int width, int height);

// A blue disc bearing a white check mark.
void DrawCheckDisc(cairo_t* cr, int width, int height);

// The program's badge: an interlaced emblem and a two-line wordmark.
void DrawBadge(cairo_t* cr, int width, int height);

// The parts of the completion page's ring chart that no measurement changes: the ring's shadow
// and its centre with "OK!". The page draws the band's segments and labels over them.
void DrawRingStaticParts(cairo_t* cr, int width, int height);

}  // namespace page_pictures
