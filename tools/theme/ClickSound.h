// The soft click that buttons play when pressed: synthesised, 16-bit mono PCM, LZMA-packed.
#pragma once

#include "ImageResource.h"
#include "SoundResource.h"

#include <memory>

struct ClickRecipe {
    int milliseconds = 40;
    double pitch = 1900; // Hz of the main tone
    double level = 0.3;  // peak amplitude, 0..1
};

std::unique_ptr<vxr::SoundResource> SynthesiseClick(const ClickRecipe& recipe);
