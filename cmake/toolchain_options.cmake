# Compiler, cache, linker and sanitizer settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Omitted designated initializers are how records take their defaults. GCC 12 reports overlaps that do
# not exist in std::string concatenation, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(STAVORO_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(STAVORO_SANITIZE)
  add_compile_options(-fsanitize=${STAVORO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(STAVORO_SANITIZED _GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${STAVORO_SANITIZE})
  # The leak checker scans the thread-local blocks that the C library allocates for a library loaded
  # later (the GL driver's), and learns of them by intercepting __tls_get_addr. This compiler's runtime
  # then takes a block that starts 16 bytes into a page for one of an old C library's, and reads its
  # bounds from the 16 bytes before it, which are the allocator's own header: the tracer scans from a tiny
  # address and crashes as the program exits. Where a block lands depends on the heap's history, so a test
  # may crash so every time on one machine and never on another. Not intercepted, those blocks are ordinary
  # heap blocks, reached through the C library's table like any other. Every test runs with that setting.
  if(STAVORO_SANITIZE MATCHES "address")
    set(CMAKE_CROSSCOMPILING_EMULATOR env ASAN_OPTIONS=intercept_tls_get_addr=0)
  endif()
endif()

# Fuzzing instruments every library for coverage; each fuzz target then links the fuzzer's own main.
# Clang 14 cannot check the types of indirect calls in coroutines that are also instrumented for coverage,
# so that one check of the undefined-behaviour sanitizer is left out. The warnings are held to GCC's:
# clang's own are shown, but do not stop this build. The grouping namespaces are declared inline once, in
# framework/common.h, and reopened plainly everywhere else, which the language allows and clang remarks on.
option(STAVORO_FUZZ "Build the fuzz targets, with clang" OFF)
if(STAVORO_FUZZ)
  add_compile_options(-Wno-error -Wno-inline-namespace-reopened-noninline)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(STAVORO_SANITIZED _GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
