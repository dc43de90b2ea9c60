// The decoded content of one resource as a file, for frondel-res extract; one export
// function per kind (images as PNG so far).
#pragma once

#include "ImageResource.h"
#include "PngImage.h"
#include "ResourceBase.h"

#include <string>

// The image as straight-alpha RGBA, the way it is drawn: alpha-only images white with their
// alpha, gray and palette indices as gray levels.
PngImage ImageToRgba(const vxr::ImageResource& image);

// Writes the resource's content to out; false with a one-line reason in error.
bool ExportResource(const vxr::ResourceBase& resource, const std::string& out, std::string& error);
