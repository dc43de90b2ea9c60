// The work of the generator's steps, as counted against the cost budgets: lengths walked
// (bounded by control polygons, which no arc-length walk exceeds) and list scans.
#pragma once

#include "BezierPath.h"

// Finding a segment by distance or appending one scans the segment list from its head; a
// scanned node counts as this much length, so work on long lists is paid for as well.
inline constexpr double kScanUnits = 0.5;

struct PathSize {
    double length = 0.0;  // of the control polygon
    double longest = 0.0; // one segment's
    double segments = 0.0;
};

PathSize SizeOf(const graphics::BezierPath& path);

// One measuring walk over the whole path (each segment visited counts one unit more).
double MeasureWalk(const PathSize& size);
// A Clone of the path, node by node.
double CloneWalk(const graphics::BezierPath& path);
// A path of `segments` built by appending, then cloned once.
double BuildWalk(double segments);
// One OffsetAlong call; 0 when it would walk nothing (coordinates beyond its bound).
double OffsetWalk(const graphics::BezierPath& guide, const graphics::BezierPath& profile);
// Closing, flattening and stroking an outline.
double StrokeWalk(const graphics::BezierPath& path);
// One EvaluateY: a scan for the segment, then five points on it.
double EvaluateWalk(const graphics::BezierPath& curve);
// One point and tangent at a distance: a scan, then a walk within one segment.
double LookupWalk(const PathSize& size);
