# Delay-import libraries: a DLL linked through one is loaded when one of its functions is first called,
# not when the program starts. Made at configure time from the toolchain's own import library (its
# function names) with dlltool; the loader's helper, __delayLoadHelper2, comes with mingw-w64's runtime.
#
#   vandrel_delay_import(VARIABLE winhttp)   sets VARIABLE to the library to link instead of winhttp

function(vandrel_delay_import variable name)
  find_library(import_library_${name} NAMES lib${name}.a REQUIRED)
  set(import_library ${import_library_${name}})
  set(folder ${CMAKE_BINARY_DIR}/delay-import)
  set(def ${folder}/${name}.def)
  set(delay_library ${folder}/lib${name}-delay.a)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${import_library}
                  OUTPUT_VARIABLE symbols ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  # Function stubs are the text symbols; their __imp_ pointers are what dlltool makes anew.
  string(REGEX MATCHALL "[0-9a-f]+ T [A-Za-z0-9_@?$]+" stubs "${symbols}")
  set(exports "")
  foreach(stub IN LISTS stubs)
    string(REGEX REPLACE "^[0-9a-f]+ T " "" function ${stub})
    string(APPEND exports "  ${function}\n")
  endforeach()
  file(WRITE ${def} "LIBRARY ${name}.dll\nEXPORTS\n${exports}")
  execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${name}.dll
                          --output-delaylib ${delay_library}
                  COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${delay_library} PARENT_SCOPE)
endfunction()
