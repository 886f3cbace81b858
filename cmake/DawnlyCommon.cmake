# SPDX-License-Identifier: GPL-3.0-or-later
# Settings every Dawnly target shares; targets link dawnly_common instead of repeating them.
add_library(dawnly_common INTERFACE)
target_compile_features(dawnly_common INTERFACE cxx_std_20)
# The warnings the tree is clean of; CI makes them errors (DAWNLY_WARNINGS_AS_ERRORS, scripts/setup --werror).
# Headers of Qt, GLib, X11 and spdlog come in as system headers, so only our own code is held to them.
target_compile_options(dawnly_common INTERFACE -Wall -Wextra -Wshadow -Wold-style-cast -Woverloaded-virtual
    -Wnon-virtual-dtor -Wcast-qual)
if(DAWNLY_WARNINGS_AS_ERRORS)
    target_compile_options(dawnly_common INTERFACE -Werror)
endif()
target_compile_definitions(dawnly_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS
    DAWNLY_VERSION="${PROJECT_VERSION}")
target_include_directories(dawnly_common INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(DAWNLY_SANITIZE STREQUAL "address")
    set(_dawnly_san -fsanitize=address -fsanitize=undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    # The tests' own code (a target whose DAWNLY_TEST_CODE is set) is not instrumented: the suite checks
    # the code it tests, and instrumenting each test doubled the time its build takes.
    set(_dawnly_san_compile "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:DAWNLY_TEST_CODE>>>:${_dawnly_san}>")
elseif(DAWNLY_SANITIZE STREQUAL "thread")
    # Every thread's accesses must be seen, the tests' own as well.
    set(_dawnly_san -fsanitize=thread -fno-omit-frame-pointer)
    set(_dawnly_san_compile ${_dawnly_san})
elseif(NOT DAWNLY_SANITIZE STREQUAL "")
    message(FATAL_ERROR "DAWNLY_SANITIZE must be empty, 'address' or 'thread'")
endif()
if(_dawnly_san)
    # Line tables are all a sanitizer's report needs to name the file and line of each frame; with full
    # debug information each file took about a seventh longer to compile.
    target_compile_options(dawnly_common INTERFACE ${_dawnly_san_compile} -g1)
    target_link_options(dawnly_common INTERFACE ${_dawnly_san})
endif()

# The fuzz build instruments every library for libFuzzer's coverage; only the fuzz targets link its
# driver (fuzz/CMakeLists.txt).
if(DAWNLY_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "DAWNLY_BUILD_FUZZERS needs clang (configure with CC=clang CXX=clang++)")
    endif()
    target_compile_options(dawnly_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
