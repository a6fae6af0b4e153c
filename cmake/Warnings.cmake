# Developer settings kept out of the main list: warnings everywhere, and
# warnings as errors where the scripts (and so CI) ask for them.
option(VARNEL_WERROR "Treat compiler warnings as errors" OFF)

function(varnel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${VARNEL_WERROR}>:/WX>)
  else()
    # GCC 12 at -O3 (the Release presets: bench, package) warns of
    # overlapping copies inside std::string's operator+ where there are none
    # and stops those builds; later compilers are left to warn.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             $<$<BOOL:${VARNEL_WERROR}>:-Werror>
                                             $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
  endif()
endfunction()
