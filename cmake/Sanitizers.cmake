# Sanitizers for the project's own targets, given with their warnings
# (doorsketch_warnings): the asan preset sets DOORSKETCH_SANITIZERS.
set(DOORSKETCH_SANITIZERS "" CACHE STRING
    "Sanitizers for the project's targets, as -fsanitize= takes them (address,undefined)")

function(doorsketch_sanitizers target)
  if(NOT DOORSKETCH_SANITIZERS)
    return()
  endif()
  target_compile_options(${target} PRIVATE
    -fsanitize=${DOORSKETCH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(${target} PUBLIC -fsanitize=${DOORSKETCH_SANITIZERS})
endfunction()
