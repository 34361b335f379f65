# The Qt tests' registration, for every folder of tests that drives Qt.

# The real window, driven offscreen. Each run gets a screen of its own
# resolution; the screens are set up the way an X server reports Xft.dpi
# (a base of 96 dpi), so Qt's own scaling takes part as on a desktop.
# Under wine a run's resolution is its prefix's: DOORSKETCH_WINE_DPI
# (cmake/wine-run.sh).

# The environment of one run of a window test on a screen of `dpi`, times
# Qt's own scaling by `scale` (1 for none).
function(doorsketch_screen_environment out dpi scale)
  set(environment "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/screens/${dpi}dpi.json")
  if(scale EQUAL 1)
    list(APPEND environment "DOORSKETCH_WINE_DPI=${dpi}")
  else()
    list(APPEND environment "QT_SCALE_FACTOR=${scale}")
  endif()
  set(${out} "${environment}" PARENT_SCOPE)
endfunction()

# doorsketch_qt_test(<target> TEST <name> SOURCES <file>...
#                    LIBRARIES <library>...
#                    [SCREEN <dpi>] [RESOLUTIONS <dpi>...] [SCALED <factor> ON <dpi>])
# Builds a Qt test linked to Qt Test and LIBRARIES alone, so that its link
# line shows which rooms it reaches (a window test links
# doorsketch::window_harness, a test of the sheet doorsketch::sheet), and
# registers its runs: one named <name> on Qt's
# plain offscreen screen, or on the screen of SCREEN; with RESOLUTIONS, one
# named <name>_<dpi>dpi on each; with SCALED, one more, <name>_scaled_<factor>,
# under Qt's scaling on the screen of <dpi>.
function(doorsketch_qt_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST;SCREEN" "SOURCES;LIBRARIES;RESOLUTIONS;SCALED")
  qt_add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE Qt6::Test ${arg_LIBRARIES})
  # What the program says of itself, for the tests that compare with it.
  doorsketch_program_facts(${target})
  doorsketch_warnings(${target})
  # On Windows with the program's manifest (app/Install.cmake).
  if(TARGET doorsketch_test_manifest)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:doorsketch_test_manifest>)
  endif()

  set(runs)
  if(arg_RESOLUTIONS)
    foreach(dpi IN LISTS arg_RESOLUTIONS)
      doorsketch_screen_environment(environment ${dpi} 1)
      add_test(NAME ${arg_TEST}_${dpi}dpi COMMAND ${target})
      set_tests_properties(${arg_TEST}_${dpi}dpi PROPERTIES ENVIRONMENT "${environment}")
      list(APPEND runs ${arg_TEST}_${dpi}dpi)
    endforeach()
  else()
    add_test(NAME ${arg_TEST} COMMAND ${target})
    set(environment QT_QPA_PLATFORM=offscreen)
    if(arg_SCREEN)
      doorsketch_screen_environment(environment ${arg_SCREEN} 1)
    endif()
    set_tests_properties(${arg_TEST} PROPERTIES ENVIRONMENT "${environment}")
    list(APPEND runs ${arg_TEST})
  endif()
  if(arg_SCALED)
    list(GET arg_SCALED 0 factor)
    list(GET arg_SCALED 2 dpi)
    doorsketch_screen_environment(environment ${dpi} ${factor})
    add_test(NAME ${arg_TEST}_scaled_${factor} COMMAND ${target})
    set_tests_properties(${arg_TEST}_scaled_${factor} PROPERTIES ENVIRONMENT "${environment}")
    list(APPEND runs ${arg_TEST}_scaled_${factor})
  endif()
  set_tests_properties(${runs} PROPERTIES LABELS ui)
endfunction()

