# The two programs, and what `cmake --install` puts on a system.

add_executable(zezavedi src/app/main/Game.cpp)
add_executable(zezavedi-driver src/app/main/Driver.cpp)
foreach(program zezavedi zezavedi-driver)
    target_link_libraries(${program} PRIVATE app-layer)
    target_precompile_headers(${program} REUSE_FROM zezavedi-pch)
    # The C++ runtime is built in too, which spares the loader its thousands of symbols at every start.
    # Nothing that the programs load is passed a C++ object. The sanitizers need the shared runtime.
    if(NOT ZEZAVEDI_SANITIZERS AND NOT ZEZAVEDI_FUZZ)
        target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
endforeach()

# The programs know what is shipped, so that they can name a missing file before they start.
file(GLOB_RECURSE shipped_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
list(FILTER shipped_assets INCLUDE REGEX "\\.(json|png|svg|txt|wav)$")
list(JOIN shipped_assets "\",\n\"" shipped_assets)
file(CONFIGURE OUTPUT generated/ShippedAssets.inc CONTENT "\"${shipped_assets}\"\n")
set_source_files_properties(src/app/launch/Assets.cpp DIRECTORY src
    PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)

# The programs look for their assets beside themselves, so no path is compiled into them.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS zezavedi DESTINATION bin)
install(DIRECTORY assets DESTINATION share/zezavedi)
install(FILES packaging/zezavedi.desktop DESTINATION share/applications)
install(FILES assets/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zezavedi.svg)
