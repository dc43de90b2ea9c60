// The fields of a stem level as tables, one row per parameter curve, variation group and
// scalar setting, in leaf-file order: the defaults, the file writer and reader and the value
// checks all walk these rows, so a field added here reaches every one of them.
#pragma once

#include "StemLevel.h"

#include <memory>
#include <span>
#include <variant>

struct CurveField {
    const char* key; // leaf-file element
    std::unique_ptr<graphics::BezierPath> StemLevel::*member;
    // The default curve: first point (x, y), then six numbers a segment (control 1, control 2,
    // end point).
    std::span<const float> initial;
    // The file the Params export writes it to, or null when it is not exported.
    const char* paramsFile;

    std::unique_ptr<graphics::BezierPath> MakeDefault() const;
};

struct GroupField {
    const char* key;        // leaf-file element, e.g. "anglerandomize"
    const char* flatSuffix; // of the older flat members: "angle" in "rlaangle"
    VariationGroup StemLevel::*member;
    VariationGroup initial;
};

struct ScalarField {
    const char* key; // leaf-file element
    std::variant<float StemLevel::*, int StemLevel::*, bool StemLevel::*> member;
};

std::span<const CurveField> CurveFields();
std::span<const GroupField> GroupFields();
std::span<const ScalarField> ScalarFields();
