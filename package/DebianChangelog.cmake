# The Debian changelog from the project's own history: an entry for each commit of the main line, newest first, with
# its subject and date; a commit dated no later than the one before it joins that one's entry, so that each entry is
# newer than the last. The Debian revision counts the entries since the project took its version, so the package of
# each commit is newer than the one before and apt upgrades from it. Without the history, one entry says so.
# kazura_debian_changelog(OUTPUT file PACKAGE name MAINTAINER "name <address>" REVISION_VARIABLE variable)
function(kazura_debian_changelog)
    cmake_parse_arguments(arg "" "OUTPUT;PACKAGE;MAINTAINER;REVISION_VARIABLE" "" ${ARGN})
    set(git git -C ${PROJECT_SOURCE_DIR})
    execute_process(COMMAND ${git} log --first-parent --reverse "--format=%H %ct" HEAD
                    OUTPUT_VARIABLE commits RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed STREQUAL "0" OR commits STREQUAL "")
        _kazura_changelog_date(date "${KAZURA_SOURCE_DATE_EPOCH}")
        file(WRITE ${arg_OUTPUT} "${arg_PACKAGE} (${PROJECT_VERSION}-1) unstable; urgency=medium\n\n"
                                 "  * Built from sources without their history.\n\n -- ${arg_MAINTAINER}  ${date}\n")
        set(${arg_REVISION_VARIABLE} 1 PARENT_SCOPE)
        return()
    endif()
    string(REPLACE "\n" ";" commits "${commits}")
    execute_process(COMMAND ${git} rev-parse --is-shallow-repository OUTPUT_VARIABLE shallow
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(shallow STREQUAL "true")
        message(STATUS "A shallow clone: the Debian changelog holds only the commits it has")
    endif()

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

    # The entries from the oldest, each with its commits, version, revision and date; the commits before the first
    # version take it.
    set(entries "")
    set(run 0)
    set(revision 0)
    foreach(line IN LISTS commits)
        string(REGEX MATCH "^([0-9a-f]+) ([0-9]+)$" found "${line}")
        set(commit ${CMAKE_MATCH_1})
        set(time ${CMAKE_MATCH_2})
        if(new_${commit})
            math(EXPR run "${run} + 1")
            set(revision 0)
        endif()
        if(DEFINED version_${commit})
            set(spelling_${run} ${version_${commit}})
        endif()
        if(entries STREQUAL "" OR new_${commit} OR time GREATER entryTime)
            math(EXPR revision "${revision} + 1")
            set(entry ${commit})
            set(entryTime ${time})
            list(APPEND entries ${entry})
            set(run_${entry} ${run})
            set(revision_${entry} ${revision})
            set(time_${entry} ${time})
        endif()
        list(APPEND commits_${entry} ${commit})
    endforeach()
    set(spelling_${run} ${PROJECT_VERSION})

    # Each commit's item between two marks that become its entry's head (above the newest of its commits) and foot
    # (below the oldest), or nothing.
    execute_process(COMMAND ${git} log --first-parent "--pretty=tformat:@@H%H@@%n%w(78,2,4)* %s%n%w(0,0,0)@@T%H@@"
                            HEAD
                    OUTPUT_VARIABLE text)
    foreach(entry IN LISTS entries)
        set(members ${commits_${entry}})
        list(GET members -1 newest)
        foreach(commit IN LISTS members)
            set(head "")
            set(foot "")
            if(commit STREQUAL newest)
                set(version ${spelling_${run_${entry}}}-${revision_${entry}})
                set(head "${arg_PACKAGE} (${version}) unstable; urgency=medium\n\n")
            endif()
            if(commit STREQUAL entry)
                _kazura_changelog_date(date ${time_${entry}})
                set(foot "\n -- ${arg_MAINTAINER}  ${date}\n\n")
            endif()
            string(REPLACE "@@H${commit}@@\n" "${head}" text "${text}")
            string(REPLACE "@@T${commit}@@\n" "${foot}" text "${text}")
        endforeach()
    endforeach()
    string(STRIP "${text}" text)
    file(WRITE ${arg_OUTPUT} "${text}\n")
    set(${arg_REVISION_VARIABLE} ${revision} PARENT_SCOPE)
endfunction()

# The project's version at a commit; empty where it had none.
function(_kazura_version_at commit out)
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} show ${commit}:CMakeLists.txt OUTPUT_VARIABLE lists
                    ERROR_QUIET)
    string(REGEX MATCH "project\\(KAZURA VERSION ([0-9.]+)" found "${lists}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# A changelog's date of a time in seconds since 1970 (empty: now), in English whatever the locale.
function(_kazura_changelog_date out time)
    # string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH when it is set.
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} "${time}")
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(${out} "${date}" PARENT_SCOPE)
endfunction()
