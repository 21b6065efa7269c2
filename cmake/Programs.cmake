# The two programs, and what `cmake --install` puts on a system.

add_executable(zezavedi src/app/main/Game.cpp)
add_executable(zezavedi-driver src/app/main/Driver.cpp)
foreach(program zezavedi zezavedi-driver)
    target_link_libraries(${program} PRIVATE app-layer)
    target_precompile_headers(${program} REUSE_FROM zezavedi-pch)
endforeach()

# The programs look for their assets beside themselves, so no path is compiled into them.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS zezavedi DESTINATION bin)
install(DIRECTORY assets DESTINATION share/zezavedi)
install(FILES packaging/zezavedi.desktop DESTINATION share/applications)
install(FILES assets/pictures/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zezavedi.svg)
