# The record's bytes and statistics and the series scoring: standard C++ only, so that every face (also the
# WebAssembly build of web/core) reads and writes the same file.
add_library(kazura-record-bytes STATIC
    ${CMAKE_CURRENT_LIST_DIR}/RecordBytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordStatistics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SeriesScoring.cpp)
target_link_libraries(kazura-record-bytes PUBLIC kazura-engine)
