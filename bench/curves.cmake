# Curve benchmarks: measuring, sampling, flattening and copying the default curves, and
# building and loading long curves.
frondel_add_bench(bezier_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BezierPathBench.cpp LIBS graphics)
