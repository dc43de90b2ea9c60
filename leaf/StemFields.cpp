// The stem level's field tables and their default curves.
#include "StemFields.h"

namespace {

// Default curves in the 512 by 256 parameter box.
constexpr float kCurvature[] = {0, 64, 90, 80, 190, 96, 512, 90};
// One cubic: start point, two controls, end point. The controls only pull on the curve: with
// control heights 150 and 100 it passes through (221.5, 93.75) at t = 0.5.
constexpr float kPower[] = {0, 0, 120, 150, 300, 100, 512, 0};
constexpr float kShape[] = {0, 0, 120, 40, 300, 60, 512, 0};
constexpr float kThickness[] = {0, 25, 250, 5, 400, 10, 512, 0};
// All four heights are positive, so the curve stays between 32 and 64 and never reaches zero.
constexpr float kStemSpacing[] = {0, 32, 200, 40, 400, 50, 512, 64};
// Equal heights keep the curve level at 102, wherever the controls sit in x.
constexpr float kStraighten[] = {0, 102, 100, 102, 412, 102, 512, 102};
constexpr float kAngle[] = {0, 180, 200, 180, 400, 180, 512, 175};
constexpr float kLengthPower[] = {0, 0, 200, 192, 400, 218, 512, 256};
// One tooth: flat to the middle, up and back down, flat to the end.
constexpr float kMargin[] = {0,   128,                     //
                             256, 128, 260, 128, 260, 128, //
                             300, 158, 340, 178, 360, 178, //
                             500, 128, 512, 128, 512, 128};
constexpr float kMarginStrength[] = {0, 0, 120, 150, 300, 100, 512, 0};

// Each row's span views a static array above without copying it. The table is a compile-time
// constant, so a StemLevel built during static initialization already finds it filled.
constexpr CurveField kCurves[] = {
    {"curvature", &StemLevel::curvature, kCurvature, "curvature.svg"},
    {"power", &StemLevel::power, kPower, "strength.svg"},
    {"shape", &StemLevel::shape, kShape, "bladeshape.svg"},
    {"thickness", &StemLevel::thickness, kThickness, "veinshape.svg"},
    {"stemspacing", &StemLevel::stemspacing, kStemSpacing, "spacing.svg"},
    {"straighten", &StemLevel::straighten, kStraighten, nullptr},
    {"angle", &StemLevel::angle, kAngle, "angle.svg"},
    {"length_power", &StemLevel::length_power, kLengthPower, nullptr},
    {"margin", &StemLevel::margin, kMargin, nullptr},
    {"marginstrength", &StemLevel::marginstrength, kMarginStrength, nullptr},
};

// The four numbers are positional and fill VariationGroup in its own member order, so reordering
// that struct would silently change these defaults.
constexpr GroupField kGroups[] = {
    // Degrees-sized defaults on purpose: -10 x 180/pi and 20 x 180/pi (radians when drawn).
    {"anglerandomize", "angle", &StemLevel::anglerandomize, {0.0f, 0.0f, -572.9578f, 1145.9156f}},
    {"spacingrandomize", "spacing", &StemLevel::spacingrandomize, {0.0f, 0.0f, -0.1f, 0.25f}},
    {"lengthrandomize", "length", &StemLevel::lengthrandomize, {0.0f, 0.0f, -0.1f, 0.25f}},
    {"marginrepeatrandomize",
     "marginrepeat",
     &StemLevel::marginrepeatrandomize,
     {0.0f, 0.0f, -0.1f, 0.25f}},
    {"levelstrengthrandomize",
     "levelstrength",
     &StemLevel::levelstrengthrandomize,
     {0.0f, 0.0f, -0.25f, 0.05f}},
};

// Rows carry no initial value and the StemLevel constructor does not walk this table, so a
// scalar's default must be set elsewhere. The member's type picks the variant alternative, and
// code walking the rows has to handle float, int and bool.
constexpr ScalarField kScalars[] = {
    {"combined", &StemLevel::combined},
    {"sprout", &StemLevel::sprout},
    {"maxlength", &StemLevel::maxlength},
    {"veinlength", &StemLevel::veinlength},
    {"distribution", &StemLevel::distribution},
    {"hasblade", &StemLevel::hasblade},
    {"hasvein", &StemLevel::hasvein},
    {"relativespacing", &StemLevel::relativespacing},
    {"hasmargin", &StemLevel::hasmargin},
    {"marginsizeleafpower", &StemLevel::marginsizeleafpower},
    {"marginsizerelation", &StemLevel::marginsizerelation},
    {"relativemarginrepeat", &StemLevel::relativemarginrepeat},
    {"marginrepeat", &StemLevel::marginrepeat},
    {"tip", &StemLevel::tip},
};

} // namespace

// Builds a new path on each call and hands it to the caller, so levels never share a curve. The
// first two numbers are read unchecked: a row needs at least a start point.
std::unique_ptr<graphics::BezierPath> CurveField::MakeDefault() const {
    auto path = std::make_unique<graphics::BezierPath>(initial[0], initial[1]);
    // Takes whole groups of six and ignores a shorter remainder. The 20 numbers of kMargin give
    // segments at i = 2, 8 and 14; the 8 of kPower give one.
    for (std::size_t i = 2; i + 6 <= initial.size(); i += 6)
        path->AddSegment(initial[i], initial[i + 1], initial[i + 2], initial[i + 3], initial[i + 4],
                         initial[i + 5]);
    return path;
}

std::span<const CurveField> CurveFields() {
    return kCurves;
}

std::span<const GroupField> GroupFields() {
    return kGroups;
}

std::span<const ScalarField> ScalarFields() {
    return kScalars;
}
