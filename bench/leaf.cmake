# Leaf generation benchmarks: growing (with outline stroking) and filling the default leaf and
# the example leaves of assets/.
frondel_add_bench(generate_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/GenerateBench.cpp LIBS leaf)
target_compile_definitions(generate_bench PRIVATE FRONDEL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
