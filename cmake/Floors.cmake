# The floors: each layer's folders and the floors it stands on. A layer includes
# its own headers and those of the floors below it, never a neighbour's: core <-
# form <- qt, win32, web. A header is named from its floor, "form/x.h", and the
# floor's name is the first part of that path. Read by the build and by
# check_floors.cmake, which checks every #include line against it.
set(SPORENIE_FLOORS core form qt win32 web)
set(SPORENIE_FLOOR_core_DIRS core fuzz)  # the fuzz targets check the core alone
set(SPORENIE_FLOOR_core_BELOW "")
set(SPORENIE_FLOOR_form_DIRS ui/form)
set(SPORENIE_FLOOR_form_BELOW core)
foreach(window_layer qt win32 web)
  set(SPORENIE_FLOOR_${window_layer}_DIRS ui/${window_layer})
  set(SPORENIE_FLOOR_${window_layer}_BELOW form core)
endforeach()
# The folders of a floor's test support, whose headers the tests of that floor
# and of those above name without a folder ("test_support.h").
set(SPORENIE_FLOOR_core_TEST_SUPPORT core/tests)
set(SPORENIE_FLOOR_form_TEST_SUPPORT ui/form/tests)
# The files whose #include lines are checked.
set(SPORENIE_FLOOR_FILES *.h *.cpp *.rc *.in)

if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# A layer's include root: a folder of the build tree holding the layer alone,
# as a link to its sources, so that "form/x.h" is found and "qt/x.h" beside it
# is not. The core's root, core/include, holds nothing else already.
function(sporenie_include_root target visibility layer)
  set(root ${PROJECT_BINARY_DIR}/floors/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/ui/${layer} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} ${visibility} ${root})
  add_dependencies(${target} sporenie_floors)
endfunction()

# Every #include line of every floor, checked at each build that changes one:
# what slips past the include roots (a "../" path, a header that only a floor
# above compiles) fails the build here.
set(floor_files)
foreach(floor IN LISTS SPORENIE_FLOORS)
  foreach(dir IN LISTS SPORENIE_FLOOR_${floor}_DIRS)
    list(TRANSFORM SPORENIE_FLOOR_FILES PREPEND ${PROJECT_SOURCE_DIR}/${dir}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    list(APPEND floor_files ${files})
  endforeach()
endforeach()
set(floors_stamp ${PROJECT_BINARY_DIR}/floors/checked)
add_custom_command(OUTPUT ${floors_stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${floors_stamp}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_floors.cmake
  DEPENDS ${floor_files} ${CMAKE_CURRENT_LIST_DIR}/check_floors.cmake ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Checking that each layer includes only itself and the floors below it"
  VERBATIM)
add_custom_target(sporenie_floors ALL DEPENDS ${floors_stamp})

if(SPORENIE_BUILD_TESTS)
  add_test(NAME floors_check
           COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_CURRENT_LIST_DIR}/check_floors.cmake
                   -DWORK=${PROJECT_BINARY_DIR}/floors/check-test -P ${CMAKE_CURRENT_LIST_DIR}/tests/check_floors_test.cmake)
endif()
