# PNG encoding settings on the pictures of the shipped leaves (see png-encoding.sh).
frondel_add_bench(png_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/PngBench.cpp LIBS frondel_render)
target_compile_definitions(png_bench PRIVATE FRONDEL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
                                             FRONDEL_BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
