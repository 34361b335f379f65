# Hardening for the code that goes into the program, as Debian builds its
# packages (dpkg-buildflags with hardening=+all): fortified libc calls,
# stack protector, format-string errors, position-independent executable,
# full RELRO; plus the stack-clash and control-flow protection that newer
# dpkg adds on amd64. scripts/check-hardening checks the built program.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Lets POSITION_INDEPENDENT_CODE link executables with -pie.
check_pie_supported(LANGUAGES CXX)

function(doorsketch_hardening)
  if(MSVC)
    return()
  endif()

  set(options -fstack-protector-strong -Werror=format-security -Wdate-time)
  # Not every compiler and target has these (-fcf-protection is x86 only).
  foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "DOORSKETCH_HAS${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      list(APPEND options ${flag})
    endif()
  endforeach()
  # -Wformat itself comes with doorsketch_warnings' -Wformat=2; given again
  # here, after it, it would lower that to level 1.

  # glibc's fortified calls need optimisation, and warn without it. Undefined
  # first, for compilers that define it themselves.
  set(fortify "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

  set(link_options)
  if(UNIX AND NOT APPLE)
    check_linker_flag(CXX "LINKER:-z,relro,-z,now" DOORSKETCH_HAS_FULL_RELRO)
    if(DOORSKETCH_HAS_FULL_RELRO)
      set(link_options "LINKER:-z,relro,-z,now")
    endif()
  endif()

  foreach(target IN LISTS ARGN)
    set_property(TARGET ${target} PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE ${options} "${fortify}")
    # MinGW's stack protector (and its fortified calls) live in libssp,
    # which only the flag at link time brings in; PUBLIC, so that whatever
    # links one of our static libraries gets it too.
    if(MINGW)
      target_link_options(${target} PUBLIC -fstack-protector-strong)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND link_options)
      target_link_options(${target} PRIVATE ${link_options})
    endif()
  endforeach()
endfunction()
