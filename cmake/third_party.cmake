# Third-party libraries, all from Debian packages (see scripts/install_deps.sh).
# Only the engine and the executables link them; game code reaches them through the engine.
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

add_library(salon_third_party INTERFACE)
target_include_directories(salon_third_party SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(salon_third_party INTERFACE
  SQLite::SQLite3 nlohmann_json::nlohmann_json spdlog::spdlog glm::glm CLI11::CLI11
  SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image
  OpenGL::GL Threads::Threads ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
