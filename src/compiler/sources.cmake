# Files of src/compiler.
list(APPEND VELTRO_CORE_SOURCES
    compiler/compile_common.cpp
    compiler/dead_ends.cpp
    compiler/net_groups.cpp
    compiler/net_numbering.cpp
    compiler/segment_routes.cpp
    compiler/segment_search.cpp
    compiler/way_search.cpp
    compiler/wire_walk.cpp
)
