# The build as Debian builds its packages: hardened the way dpkg-buildflags hardens them (hardening=+all), with the
# flags a distribution passes in the environment placed after ours so that they win, and the same bytes from any
# checkout at any time. Included from the top CMakeLists.txt before the first target.

# CMake keeps CXXFLAGS and LDFLAGS of the first configure's environment in its cache; CPPFLAGS is kept alike.
set(KAZURA_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING "Preprocessor flags (CPPFLAGS in the first configure's environment)")
option(KAZURA_HARDENING "Stack protector, fortified calls, full RELRO and BIND_NOW, as Debian's packages have them" ON)

set(kazuraFlags "")
# GCC and Clang making Linux programs only: another platform's toolchain (the browser's) brings its own.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    if(KAZURA_HARDENING AND NOT KAZURA_SANITIZE AND NOT KAZURA_FUZZ)
        string(APPEND kazuraFlags " -fstack-protector-strong -Wformat -Werror=format-security")
        # The fortified calls need the optimiser, which a debug build goes without; a level the distribution
        # passes is its own.
        if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
           AND NOT "${CMAKE_CXX_FLAGS} ${KAZURA_CPPFLAGS}" MATCHES "_FORTIFY_SOURCE")
            string(APPEND kazuraFlags " -D_FORTIFY_SOURCE=2")
        endif()
        foreach(kind EXE SHARED MODULE)
            set(CMAKE_${kind}_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ${CMAKE_${kind}_LINKER_FLAGS}")
        endforeach()
    endif()
    # No path of this checkout in what is built (__FILE__, debug information), and a warning for a date of the build
    # (__DATE__, __TIME__).
    string(APPEND kazuraFlags
           " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=. -Wdate-time")
endif()
# CMake would put the build type's flags (-O2 -DNDEBUG) after CXXFLAGS: they go before them, with ours.
string(TOUPPER "${CMAKE_BUILD_TYPE}" kazuraConfig)
string(STRIP "${CMAKE_CXX_FLAGS_${kazuraConfig}}${kazuraFlags} ${CMAKE_CXX_FLAGS} ${KAZURA_CPPFLAGS}" CMAKE_CXX_FLAGS)
set(CMAKE_CXX_FLAGS_${kazuraConfig} "")

# The date of the sources: SOURCE_DATE_EPOCH from the environment, otherwise the time of the last commit. A new
# commit configures the build again (HEAD's log is a dependency), so the build carries its commit's date and history.
execute_process(COMMAND git -C "${PROJECT_SOURCE_DIR}" rev-parse --path-format=absolute --git-path logs/HEAD
                OUTPUT_VARIABLE kazuraHeadLog OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(EXISTS "${kazuraHeadLog}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${kazuraHeadLog}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KAZURA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    execute_process(COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE KAZURA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT KAZURA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(STATUS "No SOURCE_DATE_EPOCH and no commit: resources and package take the files' and today's times")
    set(KAZURA_SOURCE_DATE_EPOCH "")
endif()
# Rewritten only when the date changes: what is made from the date depends on this file.
set(KAZURA_SOURCE_DATE_FILE ${PROJECT_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${KAZURA_SOURCE_DATE_FILE} CONTENT "${KAZURA_SOURCE_DATE_EPOCH}\n")

# The resources of target compiled by rcc in this folder take the sources' date as the time of every file, not the
# time the file has in this checkout.
function(kazura_dated_resources target)
    if(NOT KAZURA_SOURCE_DATE_EPOCH STREQUAL "")
        set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
                     "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KAZURA_SOURCE_DATE_EPOCH}")
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "/qrc_[^/]*\\.cpp$")
    foreach(source ${sources})
        add_custom_command(OUTPUT ${source} APPEND DEPENDS ${KAZURA_SOURCE_DATE_FILE})
    endforeach()
endfunction()
