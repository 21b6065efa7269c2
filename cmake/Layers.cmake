# A layer is a folder of src/ and one static library, <name>-layer, which may use only the layers declared before it.

# What every source is compiled with. Nothing of ours is precompiled, so no edit rebuilds it.
set(ZEZAVEDI_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <thread>
    <unordered_map> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>)

add_library(zezavedi-common INTERFACE)
target_include_directories(zezavedi-common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zezavedi-common INTERFACE
    Threads::Threads Boost::headers fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# zezavedi_precompile(<target> LINKS <library>... HEADERS <header>...): a precompiled header to reuse.
function(zezavedi_precompile target)
    cmake_parse_arguments(ARG "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE zezavedi-common ${ARG_LINKS})
    target_precompile_headers(${target} PRIVATE ${ZEZAVEDI_PRECOMPILED_HEADERS} ${ARG_HEADERS})
endfunction()

zezavedi_precompile(zezavedi-pch)

# zezavedi_layer(<name> [FOLDERS <folder>...] [USES <layer>...] [LINKS <library>...] [EXCLUDE <regex>])
function(zezavedi_layer name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;USES;LINKS" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${name})
    endif()

    set(files)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    set(target ${name}-layer)
    list(TRANSFORM ARG_USES APPEND -layer)
    set(visible ${ARG_FOLDERS})
    foreach(layer IN LISTS ARG_USES)
        get_target_property(folders ${layer} ZEZAVEDI_VISIBLE_FOLDERS)
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    # All layers share one include root, so it is this check that makes a wrong include fail the build.
    string(JOIN " " allowed ${visible})
    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.cpp)
    add_custom_command(OUTPUT ${checked}
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-includes.sh "${allowed}" ${ARG_FOLDERS}
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/tools/check-includes.sh
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${target} STATIC ${files} ${checked})
    set_target_properties(${target} PROPERTIES ZEZAVEDI_VISIBLE_FOLDERS "${visible}")
    target_link_libraries(${target} PUBLIC zezavedi-common ${ARG_USES} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${target} REUSE_FROM zezavedi-pch)
    set_property(GLOBAL APPEND PROPERTY ZEZAVEDI_LAYERS ${name})
endfunction()
