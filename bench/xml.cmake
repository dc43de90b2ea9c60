# XML reader against pugixml and libxml2 on the same large leaf file (benchmark-only libraries).
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BENCH_LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
frondel_add_bench(xml_parse_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/XmlParseBench.cpp
    LIBS xml pugixml::pugixml PkgConfig::BENCH_LIBXML2)
