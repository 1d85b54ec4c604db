# Every dependency is a Debian package (see scripts/common.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship no CMake package on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(recast_navigation INTERFACE)
target_include_directories(recast_navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast_navigation INTERFACE
  ${DetourTileCache_LIBRARY} ${DetourCrowd_LIBRARY} ${Detour_LIBRARY} ${Recast_LIBRARY})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
find_library(HTTPLIB_LIBRARY cpp-httplib)
add_library(httplib_server INTERFACE)
target_include_directories(httplib_server SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
if(HTTPLIB_LIBRARY)
  target_link_libraries(httplib_server INTERFACE ${HTTPLIB_LIBRARY})
endif()
target_link_libraries(httplib_server INTERFACE Threads::Threads)
