# Read by cpack while it makes the package. The Qt QML modules that the interface imports,
# directly or through other modules, are loaded at run time, where shlibdeps cannot see
# them: qmlimportscanner finds their folders and dpkg the Debian packages that own them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

execute_process(
  COMMAND ${CPACK_TESSALORAN_QMLIMPORTSCANNER} -rootPath ${CPACK_TESSALORAN_QML_SOURCE_DIR}
    -importPath ${CPACK_TESSALORAN_QT_QML_DIR}
  OUTPUT_VARIABLE imports COMMAND_ERROR_IS_FATAL ANY)

# Modules without a path are the program's own (embedded) or optional ones of other platforms.
set(qmldir_files)
string(JSON import_count LENGTH "${imports}")
math(EXPR last_import "${import_count} - 1")
foreach(index RANGE ${last_import})
  string(JSON folder ERROR_VARIABLE no_path GET "${imports}" ${index} path)
  if(NOT no_path)
    list(APPEND qmldir_files ${folder}/qmldir)
  endif()
endforeach()

# One "package[:arch]: file" line per module.
execute_process(COMMAND dpkg-query --search ${qmldir_files}
  OUTPUT_VARIABLE owners RESULT_VARIABLE search_result ERROR_VARIABLE search_error)
if(NOT search_result EQUAL 0)
  message(FATAL_ERROR "No Debian package owns a QML module the program loads: ${search_error}")
endif()
string(REGEX MATCHALL "[^\n]+" owner_lines "${owners}")
set(qml_packages)
foreach(line ${owner_lines})
  string(REGEX MATCH "^[^:, ]+" package "${line}")
  list(APPEND qml_packages ${package})
endforeach()
list(REMOVE_DUPLICATES qml_packages)
list(SORT qml_packages)
list(JOIN qml_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
message(STATUS "QML modules from: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
