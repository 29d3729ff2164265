# Language, warnings, optimisation and the tools that keep the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The renderer relies on infinities and NaN, so -ffast-math must never appear here.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
add_compile_options(-march=x86-64-v2 -fno-math-errno -fno-semantic-interposition)

# Parameters are members of polymorphic classes and are addressed by their offsets.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<COMPILE_LANGUAGE:CXX>:-Wno-invalid-offsetof>)

set(LUMETRA_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(LUMETRA_SANITIZE)
    add_compile_options(-fsanitize=${LUMETRA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1)
    add_link_options(-fsanitize=${LUMETRA_SANITIZE})
endif()

# Coverage for the fuzzer of file readers and packets (tests/fuzz), which only clang can give.
option(LUMETRA_FUZZ "Instrument everything for libFuzzer and build the fuzzer" OFF)
if(LUMETRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths are made relative to the source tree so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
