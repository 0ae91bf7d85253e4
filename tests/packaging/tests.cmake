# The Debian package as a user gets it; see check_package.sh.
if(UNIX AND NOT APPLE)
  add_test(NAME package_validation
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_package.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package_validation PROPERTIES TIMEOUT 900)
endif()
