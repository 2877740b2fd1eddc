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

# Debian builds every package with the flags that dpkg-buildflags gives: a stack protector, fortified libc calls,
# and a program whose relocations are resolved at start and then made read-only. The release presets take them
# where it is installed, all of its hardening unless DEB_BUILD_MAINT_OPTIONS says otherwise. Its -g is left out:
# the package is stripped and has no debugging package beside it, so the symbols would only slow the build.
# The project is C++ alone, so of CFLAGS, which Debian gives the same as CXXFLAGS, nothing is left to use.
option(TUMBO_DPKG_BUILDFLAGS "Build with dpkg-buildflags' hardening flags where dpkg-buildflags is installed" OFF)
if(TUMBO_DPKG_BUILDFLAGS)
  find_program(TUMBO_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
endif()
if(TUMBO_DPKG_BUILDFLAGS AND TUMBO_DPKG_BUILDFLAGS_PROGRAM)
  set(maintainer_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(maintainer_options STREQUAL "")
    set(maintainer_options hardening=+all)
  endif()
  foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
    # Run from the source folder, so that the file prefix map it gives turns the checkout's paths into ".".
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maintainer_options} ${TUMBO_DPKG_BUILDFLAGS_PROGRAM}
              --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(REMOVE_ITEM flags -g)
    set(dpkg_${kind} ${flags})
  endforeach()
  add_compile_options(${dpkg_CXXFLAGS} ${dpkg_CPPFLAGS})
  add_link_options(${dpkg_LDFLAGS})
  set(shown ${dpkg_CXXFLAGS} ${dpkg_CPPFLAGS} ${dpkg_LDFLAGS})
  list(JOIN shown " " shown)
  message(STATUS "Hardened with dpkg-buildflags: ${shown}")
endif()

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
