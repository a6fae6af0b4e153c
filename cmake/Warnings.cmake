# Developer settings kept out of the main list: warnings everywhere, and
# warnings as errors where the scripts (and so CI) ask for them.
option(VARNEL_WERROR "Treat compiler warnings as errors" OFF)

function(varnel_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${VARNEL_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             $<$<BOOL:${VARNEL_WERROR}>:-Werror>)
  endif()
endfunction()
