# Where a Windows program built here against Qt's DLLs finds them and the
# MinGW runtime DLLs (libstdc++, libgcc, libssp, winpthread): Qt's bin
# folder and the cross compiler's runtime folders. Needs Qt6::Core.
function(doorsketch_windows_dll_dirs out)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(qt_dll_dir "${qt_core_dll}" DIRECTORY)
  set(dirs ${qt_dll_dir})
  foreach(runtime_dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
      OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_dir "${runtime_path}" REALPATH)
    get_filename_component(runtime_dir "${runtime_dir}" DIRECTORY)
    list(APPEND dirs ${runtime_dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()
