# Rasterizer speed: our polygon fill and width-1 stroke of a leaf-sized outline next to cairo's.
# cairo is only needed here, never by the program.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
frondel_add_bench(raster_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/RasterBench.cpp
                  LIBS graphics PkgConfig::CAIRO)
