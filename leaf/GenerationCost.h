// The work of the generator's steps, as counted against the cost budgets: lengths walked
// (bounded by control polygons, which no arc-length walk exceeds), nodes copied or read, and
// segment lists scanned by lookups.
#pragma once

#include "BezierPath.h"

// A lookup that cannot resume where the last one on its path stopped scans the segment list
// from its head; a scanned node counts as this much length, so work on long lists is paid for
// as well. Transforming a segment or reading its kept walk counts one unit; copying one (two
// blocks taken and later given back) counts kCopyUnits. Measured, a unit of length walked
// takes about as long as four scanned nodes, one read or a sixth of a copy.
inline constexpr double kScanUnits = 0.5;
inline constexpr double kCopyUnits = 6.0;

// Segments whose control polygon is longer than this may walk too many steps for their walks
// to be kept: measuring one again walks it again, and a lookup on it walks within it.
inline constexpr double kKeptLength = 8192.0;

// A path measured keeps its walks (some bytes per unit of length) while it lives: one longer
// than this costs more than any budget, which bounds memory as well as time.
inline constexpr double kMaxKeptLength = 2.0e6;

struct PathSize {
    double length = 0.0;  // of the control polygon
    double longest = 0.0; // one segment's
    double segments = 0.0;
    double unkept = 0.0; // the length of the segments longer than kKeptLength
};

PathSize SizeOf(const graphics::BezierPath& path);

// One measuring walk over the whole path (each segment visited counts one unit more);
// infinite beyond kMaxKeptLength.
double MeasureWalk(const PathSize& size);
// A Clone of the path, segment by segment.
double CloneWalk(const graphics::BezierPath& path);
// A path of `segments` built by appending copies, then scaled, cloned and randomized twice.
double BuildWalk(double segments);
// Placing a centre line of `size`: measured, split `splits` times (each split finds its
// segment from the head, walks only the two new pieces and reads the other walks) and measured
// once more by the placement of the sub stems.
double SplitWalk(const PathSize& size, double splits);
// One OffsetAlong call; 0 when it would walk nothing (coordinates beyond its bound). A
// modifier may share a lookup resume slot with the guide or the profile: with one, the
// lookups of both are paid as scans from the head.
double OffsetWalk(const graphics::BezierPath& guide, const graphics::BezierPath& profile,
                  const graphics::BezierPath* modifier);
// Closing, flattening and stroking an outline.
double StrokeWalk(const graphics::BezierPath& path);
// One EvaluateY on its own: a scan for the segment, then five points on it.
double EvaluateWalk(const graphics::BezierPath& curve);
// `count` EvaluateY at x that never decrease: one scan in all when the curve's ends never go
// back in x (each lookup resumes from the last), else a scan each.
double ForwardEvaluateWalk(const graphics::BezierPath& curve, double count);
// One point and tangent at a distance: a scan, then a search in one segment's kept walk.
double LookupWalk(const PathSize& size);
