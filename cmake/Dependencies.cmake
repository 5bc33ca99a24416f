# Third-party libraries, all from Debian packages installed by scripts/deps.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
find_package(TBB REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

add_library(blockbout_thirdparty INTERFACE)
add_library(blockbout::thirdparty ALIAS blockbout_thirdparty)
target_include_directories(blockbout_thirdparty SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} /usr/include/stb)
target_compile_definitions(blockbout_thirdparty INTERFACE GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(blockbout_thirdparty INTERFACE
  nlohmann_json::nlohmann_json glm::glm spdlog::spdlog SQLite::SQLite3 ${BULLET_LIBRARIES}
  SDL2::SDL2 TBB::tbb CURL::libcurl pugixml::pugixml OpenSSL::Crypto OpenGL::GL PkgConfig::IMGUI
  Threads::Threads)
