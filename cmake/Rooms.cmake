# doorsketch_room(<name> SOURCES <file>... LINKS <library>...)
# A room of the program: the static library doorsketch_<name>, also
# doorsketch::<name>, of its folder's sources, whose headers whoever links
# it may include, linking what it may use (a wrong arrow is then a link
# error), with the project's warnings. Qt's tools run over it where the
# folder's code has Qt objects (AUTOMOC, set up with Qt).
function(doorsketch_room name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  set(target doorsketch_${name})
  if(COMMAND qt_add_library)
    qt_add_library(${target} STATIC ${arg_SOURCES})
  else()
    add_library(${target} STATIC ${arg_SOURCES})
  endif()
  add_library(doorsketch::${name} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  doorsketch_warnings(${target})
endfunction()
