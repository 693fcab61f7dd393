# The web page, built by the preset "web" with Debian's emscripten. Included by the top-level
# CMakeLists.txt in place of the native build: the game layers are the same sources, the
# runtime is its core and scene libraries, the backend is the browser's (backends/web), and the
# program is web/program. The page lands in build/web/page.
#
# em++ needs exceptions turned on (the game relies on them) and must never see /usr/include,
# which would shadow emscripten's own C library: nlohmann-json is copied to a folder of its own.

add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

find_path(SNOWBOUND_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SNOWBOUND_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian's nlohmann-json3-dev; tools/install-deps installs it)")
endif()
set(SNOWBOUND_THIRD_PARTY ${CMAKE_BINARY_DIR}/thirdParty/include)
file(COPY ${SNOWBOUND_JSON_INCLUDE}/nlohmann DESTINATION ${SNOWBOUND_THIRD_PARTY})
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${SNOWBOUND_THIRD_PARTY})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

add_subdirectory(runtime)
add_subdirectory(backends/web)
add_subdirectory(game)
add_subdirectory(web)

if(SNOWBOUND_TESTS)
  enable_testing()
  add_subdirectory(tests/web)
endif()
