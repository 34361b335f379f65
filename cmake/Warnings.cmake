# Warnings for the project's own targets; CI turns them into errors through
# CMAKE_COMPILE_WARNING_AS_ERROR in the presets. Every target that gets
# them gets the sanitizers too (cmake/Sanitizers.cmake), when a build asks
# for any.
function(doorsketch_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /permissive-)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wformat=2)
  endif()
  doorsketch_sanitizers(${target})
endfunction()
