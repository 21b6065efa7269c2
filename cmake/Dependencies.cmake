# Every library comes from the system; tools/setup.sh installs the Debian packages.

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)

# ICU and libcrypto are built into the programs, from the static archives beside the shared libraries. A
# shared library costs the loader a symbol lookup for each of its references, at every start: these two,
# with the C++ runtime that they would bring, added some milliseconds before the game's first picture.
foreach(library ICU::data ICU::uc ICU::i18n OpenSSL::Crypto)
    foreach(property IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_DEBUG)
        get_target_property(file ${library} ${property})
        if(file)
            string(REGEX REPLACE "\\.so(\\.[0-9.]+)?$" ".a" archive ${file})
            if(NOT EXISTS ${archive})
                message(FATAL_ERROR "${library} has no static archive ${archive}")
            endif()
            set_target_properties(${library} PROPERTIES ${property} ${archive})
        endif()
    endforeach()
endforeach()
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::data)
set_property(TARGET ICU::i18n APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::uc)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)

# SDL's picture library is built in too, with the libraries of the formats that it can read, in the order
# that they need each other. Loaded as a shared library at the first picture, it brought a dozen more and a
# second C++ runtime, some 7 ms of the loader's, for which every thread that the start made had to wait.
set(PICTURE_ARCHIVES)
foreach(name SDL2_image png16 tiff webp jpeg Lerc jbig deflate zstd lzma)
    find_library(ZEZAVEDI_ARCHIVE_${name} lib${name}.a REQUIRED)
    list(APPEND PICTURE_ARCHIVES ${ZEZAVEDI_ARCHIVE_${name}})
endforeach()

if(ZEZAVEDI_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
