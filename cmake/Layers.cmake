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
    Threads::Threads Boost::headers fmt::fmt-header-only glm::glm nlohmann_json::nlohmann_json)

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
    set_target_properties(${target} PROPERTIES
        ZEZAVEDI_FOLDERS "${ARG_FOLDERS}" ZEZAVEDI_VISIBLE_FOLDERS "${visible}" ZEZAVEDI_FILES "${files}" ZEZAVEDI_LINKS "${ARG_LINKS}")
    target_link_libraries(${target} PUBLIC zezavedi-common ${ARG_USES} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${target} REUSE_FROM zezavedi-pch)
    set_property(GLOBAL APPEND PROPERTY ZEZAVEDI_LAYERS ${name})
endfunction()

# zezavedi_code_module_table(<target>): adds the table of the layers, their classes and the libraries they link to.
function(zezavedi_code_module_table target)
    set(modules)
    set(sources)
    get_property(layers GLOBAL PROPERTY ZEZAVEDI_LAYERS)
    foreach(layer IN LISTS layers)
        foreach(property FOLDERS FILES LINKS)
            get_target_property(${property} ${layer}-layer ZEZAVEDI_${property})
        endforeach()
        set(full_name "${layer}, Version=${PROJECT_VERSION}")
        if(NOT layer STREQUAL "engine")
            string(APPEND full_name ", Publisher=Tarvex")
        endif()
        string(JOIN " " folders ${FOLDERS})
        list(APPEND modules "${layer}|${full_name}|${folders}")
        list(APPEND sources ${FILES})
        foreach(link IN LISTS LINKS)
            get_filename_component(library ${link} NAME_WE)
            list(APPEND modules "${library}|${library}|")
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES modules)

    set(table ${CMAKE_CURRENT_BINARY_DIR}/CodeModuleTable.cpp)
    set(tools ${PROJECT_SOURCE_DIR}/tools)
    add_custom_command(OUTPUT ${table}
        COMMAND ${tools}/list-code-modules.sh ${table} ${modules}
        DEPENDS ${sources} ${tools}/list-code-modules.sh ${tools}/list-classes.awk
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Listing the libraries and their classes"
        VERBATIM)
    target_sources(${target} PRIVATE ${table})
endfunction()
