# Leaf generation benchmarks: growing (with outline stroking) and filling the default leaf and
# the example leaves of assets/, and a dense leaf next to the tests' reference generator.
frondel_add_bench(generate_bench
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GenerateBench.cpp
            ${CMAKE_SOURCE_DIR}/tests/leaf/reference/ReferenceGenerator.cpp
    LIBS leaf)
target_include_directories(generate_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/leaf/reference)
target_compile_definitions(generate_bench PRIVATE FRONDEL_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
                                                  FRONDEL_BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
