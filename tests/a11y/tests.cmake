# The program on an X server and a D-Bus session of its own, read through the
# accessibility bus as a screen reader reads it.
if(UNIX AND NOT APPLE)
  tessaloran_add_test_in_fresh_home(a11y_names ${CMAKE_CURRENT_LIST_DIR}/atspi_walk.py $<TARGET_FILE:tessaloran>)
  # Two languages, every page and form, each waited for on a busy machine.
  set_tests_properties(a11y_names PROPERTIES TIMEOUT 900)
endif()
