# Leaf generation benchmarks: growing (with outline stroking) and filling three documents.
if(TARGET leaf)
    frondel_add_bench(generate_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/GenerateBench.cpp
                      LIBS leaf)
    target_include_directories(generate_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/leaf)
endif()
