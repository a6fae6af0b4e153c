# Developer builds that prove the code under abuse. Both switch every target
# defined after this file is included, so tests and front ends added later are
# covered without listing them here.
#
# VARNEL_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer. Undefined
# behaviour aborts instead of printing and carrying on, so a report fails the
# test that caused it.
#
# VARNEL_FUZZ: the libFuzzer target in tests/fuzz. Needs clang; implies the
# sanitizers and adds coverage instrumentation to the code under test.
option(VARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VARNEL_FUZZ "Build the libFuzzer target (clang only)" OFF)

if(VARNEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VARNEL_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  set(VARNEL_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(VARNEL_SANITIZE)
  if(MSVC)
    message(FATAL_ERROR "VARNEL_SANITIZE is set up for gcc and clang only")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
