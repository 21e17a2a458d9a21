# The Debian changelog from the project's own history: an entry for each commit of the main line, newest first, with
# its subject and its date. The Debian revision counts the commits of the main line since the project took its
# version, so each commit's package is newer than the one before and apt upgrades from it. Without the history, one
# entry of revision 1 says so.
# kazura_debian_changelog(OUTPUT file PACKAGE name MAINTAINER "name <address>" REVISION_VARIABLE variable)
function(kazura_debian_changelog)
    cmake_parse_arguments(arg "" "OUTPUT;PACKAGE;MAINTAINER;REVISION_VARIABLE" "" ${ARGN})
    set(git ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C git -C ${PROJECT_SOURCE_DIR})
    execute_process(COMMAND ${git} log --first-parent --reverse --format=%H HEAD
                    OUTPUT_VARIABLE commits RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed STREQUAL "0" OR commits STREQUAL "")
        string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
        file(WRITE ${arg_OUTPUT} "${arg_PACKAGE} (${PROJECT_VERSION}-1) unstable; urgency=medium\n\n"
                                 "  * Built from sources without their history.\n\n -- ${arg_MAINTAINER}  ${date}\n")
        set(${arg_REVISION_VARIABLE} 1 PARENT_SCOPE)
        return()
    endif()
    string(REPLACE "\n" ";" commits "${commits}")

    # The commits that changed the line of the version, and the version each left; a new spelling of the same version
    # (2.0, then 2) renames it, so that the versions of the entries only grow.
    execute_process(COMMAND ${git} log --first-parent --diff-merges=first-parent --no-patch --format=%H
                            "-Gproject.KAZURA VERSION" HEAD -- CMakeLists.txt
                    OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" changes "${changes}")
    foreach(change IN LISTS changes)
        _kazura_version_at(${change} version_${change})
        _kazura_version_at(${change}^ before)
        if(NOT before STREQUAL "" AND NOT before VERSION_EQUAL version_${change})
            set(new_${change} YES)
        endif()
    endforeach()

    # Each commit's version and revision, counted from the oldest; the commits before the first version take it.
    set(run 0)
    set(revision 0)
    foreach(commit IN LISTS commits)
        if(new_${commit})
            math(EXPR run "${run} + 1")
            set(revision 0)
        endif()
        if(DEFINED version_${commit})
            set(spelling_${run} ${version_${commit}})
        endif()
        math(EXPR revision "${revision} + 1")
        set(run_${commit} ${run})
        set(revision_${commit} ${revision})
    endforeach()
    set(spelling_${run} ${PROJECT_VERSION})

    # The entries, each commit named by its hash until it is given its version.
    string(CONCAT entry "${arg_PACKAGE} (%H) unstable; urgency=medium%n%n"
                        "%w(78,2,4)* %s%n%w(0,0,0)%n -- ${arg_MAINTAINER}  %cd%n")
    execute_process(COMMAND ${git} log --first-parent "--date=format-local:%a, %d %b %Y %H:%M:%S +0000"
                            "--format=${entry}" HEAD
                    OUTPUT_VARIABLE text)
    foreach(commit IN LISTS commits)
        string(REPLACE "(${commit})" "(${spelling_${run_${commit}}}-${revision_${commit}})" text "${text}")
    endforeach()
    file(WRITE ${arg_OUTPUT} "${text}")
    set(${arg_REVISION_VARIABLE} ${revision} PARENT_SCOPE)
endfunction()

# The project's version at a commit; empty where it had none.
function(_kazura_version_at commit out)
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} show ${commit}:CMakeLists.txt OUTPUT_VARIABLE lists
                    ERROR_QUIET)
    string(REGEX MATCH "project\\(KAZURA VERSION ([0-9.]+)" found "${lists}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
