find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet sqlite3 freetype2 stb)

# Vectors and rotations start as zero and identity, never undefined.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine may see.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM nlohmann_json::nlohmann_json)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
foreach(part Recast Detour DetourCrowd)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(engine_libraries INTERFACE ${${part}_LIBRARY})
endforeach()

find_file(INTERFACE_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)
set_source_files_properties(src/engine/ui/Font.cpp PROPERTIES COMPILE_DEFINITIONS SCRAPSIDE_FONT="${INTERFACE_FONT}")
