# Run at install time (see app/WindowsDeploy.cmake): puts beside the
# program the DLLs it links, Qt's and the MinGW runtime's, taken from where
# the cross build finds them, and the Qt plugins that those Qt modules
# load. So what is shipped follows what the program links; Windows' own
# DLLs are left to Windows.
#   DOORSKETCH_EXE         the programs (doorsketch.exe and doorsketch.com)
#   DOORSKETCH_DLL_DIRS    where its DLLs are looked for
#   DOORSKETCH_QT_PLUGINS  Qt's plugin folder
#   DOORSKETCH_OBJDUMP     MinGW's objdump, which lists a file's imports
#   DOORSKETCH_DESTINATION the program's folder under the install prefix
#   DOORSKETCH_STRIP       MinGW's strip, for an install that strips
# The plugins a Qt module loads at run time: the platform's windows (and
# the offscreen one, on which --export runs without a window), the Windows
# look, and SVG pictures and icons.
cmake_policy(VERSION 3.25)

set(plugins_of_qt6gui platforms/qwindows.dll platforms/qoffscreen.dll)
set(plugins_of_qt6widgets styles/qwindowsvistastyle.dll)
set(plugins_of_qt6svg imageformats/qsvg.dll iconengines/qsvgicon.dll)

# The DLLs that FILES import, and those that these import, as found in
# DOORSKETCH_DLL_DIRS. Only Qt's and MinGW's are ours to ship; the rest
# are Windows' own. (file(GET_RUNTIME_DEPENDENCIES) would look for the
# names in lower case, which a Linux file system does not find.)
function(linked_dlls out)
  set(found)
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND ${DOORSKETCH_OBJDUMP} -p ${file}
      OUTPUT_VARIABLE imports RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${DOORSKETCH_OBJDUMP} could not read ${file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" names "${imports}")
    foreach(name IN LISTS names)
      string(REPLACE "DLL Name: " "" name "${name}")
      string(STRIP "${name}" name)
      string(TOLOWER "${name}" lower)
      if(NOT lower MATCHES "^(qt6|lib)")
        continue()
      endif()
      find_file(dll_${lower} ${name} PATHS ${DOORSKETCH_DLL_DIRS} NO_DEFAULT_PATH
        NO_CACHE)
      if(NOT dll_${lower})
        message(FATAL_ERROR "${name}, which ${file} needs, is not in ${DOORSKETCH_DLL_DIRS}")
      endif()
      if(NOT dll_${lower} IN_LIST found)
        list(APPEND found ${dll_${lower}})
        list(APPEND pending ${dll_${lower}})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

linked_dlls(dlls ${DOORSKETCH_EXE})
set(plugins)
foreach(dll IN LISTS dlls)
  get_filename_component(module ${dll} NAME_WE)
  string(TOLOWER ${module} module)
  foreach(plugin IN LISTS plugins_of_${module})
    if(EXISTS ${DOORSKETCH_QT_PLUGINS}/${plugin})
      list(APPEND plugins ${plugin})
    endif()
  endforeach()
endforeach()
# The plugins' own DLLs too (qsvg needs Qt6Svg, which the program may not
# link itself).
list(TRANSFORM plugins PREPEND ${DOORSKETCH_QT_PLUGINS}/ OUTPUT_VARIABLE plugin_files)
linked_dlls(dlls ${DOORSKETCH_EXE} ${plugin_files})

set(folder ${CMAKE_INSTALL_PREFIX}/${DOORSKETCH_DESTINATION})
file(INSTALL DESTINATION ${folder} TYPE SHARED_LIBRARY FILES ${dlls})
set(installed)
foreach(dll IN LISTS dlls)
  get_filename_component(name ${dll} NAME)
  list(APPEND installed ${folder}/${name})
endforeach()
foreach(plugin IN LISTS plugins)
  get_filename_component(plugin_folder ${plugin} DIRECTORY)
  file(INSTALL DESTINATION ${folder}/${plugin_folder} TYPE SHARED_LIBRARY
    FILES ${DOORSKETCH_QT_PLUGINS}/${plugin})
  list(APPEND installed ${folder}/${plugin})
endforeach()
# Symbols are of no use to a user; the runtime's alone are some 20 MB.
if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND ${DOORSKETCH_STRIP} --strip-unneeded ${installed}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
