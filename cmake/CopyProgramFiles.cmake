# cmake -DSTAGING=<dir> -DDEST=<dir> -P CopyProgramFiles.cmake
#
# Copies every file below STAGING to the same place below DEST. The user's data files are
# copied only when DEST has none of that name yet; every other file is replaced when it differs.
cmake_minimum_required(VERSION 3.25)
if(NOT STAGING OR NOT DEST)
  message(FATAL_ERROR "CopyProgramFiles.cmake needs -DSTAGING=<dir> and -DDEST=<dir>")
endif()
if(NOT IS_DIRECTORY "${STAGING}")
  message(FATAL_ERROR "no staging folder ${STAGING}")
endif()

set(_user_files
    class1.dat critical.bin 12text.dll class2.dat zordz1.dat zordz2.dat zorsz1.dat zorsz2.dat
    value.zor menu.dll)

file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE "${STAGING}" "${STAGING}/*")
foreach(_file IN LISTS _files)
  set(_from "${STAGING}/${_file}")
  set(_to "${DEST}/${_file}")
  get_filename_component(_dir "${_to}" DIRECTORY)
  file(MAKE_DIRECTORY "${_dir}")
  if(_file IN_LIST _user_files)
    if(NOT EXISTS "${_to}" AND NOT IS_SYMLINK "${_to}")
      file(COPY_FILE "${_from}" "${_to}")
    endif()
  else()
    file(COPY_FILE "${_from}" "${_to}" ONLY_IF_DIFFERENT)
  endif()
endforeach()
