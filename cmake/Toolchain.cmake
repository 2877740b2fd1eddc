# Language level, warnings, and the tools that make rebuilding quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave out the fields that keep their defaults, on purpose. Contracting
# a * b + c into one instruction would make the same seed play differently from preset to preset.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these falsely inside std::string, std::optional and std::vector when it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()
add_compile_definitions(TUMBO_DEVELOPMENT=$<BOOL:${TUMBO_DEVELOPMENT}>)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let the cache work with a precompiled header and across checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A cross compiler looks for a linker of its own target's name, which mold has not: it links with its own.
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# The libraries that any room may use; the standard headers and theirs are parsed once for all rooms. The whole JSON
# header is left out: precompiled, it still costs every file more than a second of template instantiation.
add_library(tumbo_common INTERFACE)
target_include_directories(tumbo_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tumbo_common INTERFACE fmt::fmt nlohmann_json::nlohmann_json)

set(TUMBO_COMMON_HEADERS <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional>
    <map> <memory> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/geometric.hpp> <nlohmann/json_fwd.hpp>)

# tumbo_precompiled_header(NAME HEADERS...) makes a target whose header others reuse.
function(tumbo_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE tumbo_common)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

tumbo_precompiled_header(tumbo_pch ${TUMBO_COMMON_HEADERS})
