# PNG encoding settings on the pictures frondel-render writes (see png-encoding.sh).
frondel_add_bench(png_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/PngBench.cpp LIBS frondel_render)
