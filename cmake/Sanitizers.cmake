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

  # How every sanitized process is run: any report ends it with an error.
  # Leaks of the libraries we stand on (fontconfig, Qt) may be listed in
  # tests/lsan.supp; ours never are. With VARNEL_SANITIZER_REPORTS each
  # report is also written to sanitizer-reports/ in the build folder, so a
  # report from a process whose exit status nobody checks (a program a
  # window test ends) is still seen: scripts/test fails when it is not empty.
  option(VARNEL_SANITIZER_REPORTS "Write sanitizer reports to sanitizer-reports/ in the build folder" OFF)
  set(VARNEL_SANITIZER_REPORT_DIR ${PROJECT_BINARY_DIR}/sanitizer-reports)
  set(log "")
  if(VARNEL_SANITIZER_REPORTS)
    set(log ":log_path=${VARNEL_SANITIZER_REPORT_DIR}/report")
  endif()
  set(environment
      "ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${log}"
      "UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:print_stacktrace=1${log}"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

  # The same settings twice: for ctest, which reads the first file before it
  # runs any test of this build, and for the scripts that run a sanitized
  # program themselves (scripts/fuzz).
  set(for_ctest "")
  set(for_shell "")
  if(VARNEL_SANITIZER_REPORTS)
    set(for_ctest "file(REMOVE_RECURSE \"${VARNEL_SANITIZER_REPORT_DIR}\")\nfile(MAKE_DIRECTORY \"${VARNEL_SANITIZER_REPORT_DIR}\")\n")
  endif()
  foreach(setting IN LISTS environment)
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${setting}")
    string(APPEND for_ctest "set(ENV{${CMAKE_MATCH_1}} \"${CMAKE_MATCH_2}\")\n")
    string(APPEND for_shell "export ${CMAKE_MATCH_1}='${CMAKE_MATCH_2}'\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer-env.cmake "${for_ctest}")
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer-env.sh "${for_shell}")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
                                                        ${PROJECT_BINARY_DIR}/sanitizer-env.cmake)
endif()
