# The job file's association in the Windows installer: .doorjob files open
# in Door Sketch on a double click, with the program's icon; the
# uninstaller takes the association away again, the extension's key only
# while it still names Door Sketch. Appended to the installer's extra
# commands, so that other additions there keep theirs. Machine-wide, as
# the installer installs into Program Files. Included by
# WindowsPackaging.cmake before CPack.
#
# CPack writes these into its NSIS script through its configuration file,
# which reads every backslash once more: hence four for one.
set(doorsketch_job_class "DoorSketch.Job")
string(APPEND CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr HKLM 'Software\\\\Classes\\\\.doorjob' '' '${doorsketch_job_class}'
  WriteRegStr HKLM 'Software\\\\Classes\\\\.doorjob' 'Content Type' 'application/x-doorsketch-job'
  WriteRegStr HKLM 'Software\\\\Classes\\\\${doorsketch_job_class}' '' 'Door Sketch job'
  WriteRegStr HKLM 'Software\\\\Classes\\\\${doorsketch_job_class}\\\\DefaultIcon' '' '$INSTDIR\\\\doorsketch.exe,0'
  WriteRegStr HKLM 'Software\\\\Classes\\\\${doorsketch_job_class}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\doorsketch.exe\\\" \\\"%1\\\"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
string(APPEND CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey HKLM 'Software\\\\Classes\\\\${doorsketch_job_class}'
  ReadRegStr $0 HKLM 'Software\\\\Classes\\\\.doorjob' ''
  StrCmp $0 '${doorsketch_job_class}' 0 +2
  DeleteRegKey HKLM 'Software\\\\Classes\\\\.doorjob'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
