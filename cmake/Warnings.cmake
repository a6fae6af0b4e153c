# Developer settings kept out of the main list: warnings everywhere, and
# warnings as errors where the scripts (and so CI) ask for them.
option(VARNEL_WERROR "Treat compiler warnings as errors" OFF)

function(varnel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${VARNEL_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             $<$<BOOL:${VARNEL_WERROR}>:-Werror>)
    # GCC 12 at -O3 warns that std::string's own concatenation may overlap
    # (its bug 105329), on code with no overlap: shown, never an error.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()
