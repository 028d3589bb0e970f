# check_floors.cmake over a small tree of its own: each row is one file with one
# #include line, and whether the check takes it or names it with its reason.
#   cmake -DCHECK=<check_floors.cmake> -DWORK=<empty folder> -P check_floors_test.cmake
cmake_minimum_required(VERSION 3.25)

# name | file | #include line | what the check says, empty where it takes the line
set(rows
  "own floor|ui/qt/own.cpp|#include \"qt/controls.h\"|"
  "floor below|ui/qt/below.cpp|#include \"form/runner.h\"|"
  "core from form|ui/form/core.h|#include \"core/errors.h\"|"
  "same folder|ui/web/module.cpp|#include \"window_digest.h\"|"
  "system header|ui/win32/system.cpp|#include <windows.h>|"
  "test support below|ui/win32/tests/export_test.cpp|#include \"schedule_click.h\"|"
  "neighbour|ui/qt/neighbour.cpp|#include \"win32/utf.h\"|the qt floor includes only qt, form and core"
  "floor above|ui/form/above.h|#include \"qt/controls.h\"|the form floor includes only form and core"
  "web to qt|ui/web/page.cpp|#include \"qt/utf8.h\"|the web floor includes only web, form and core"
  "core to form|core/src/savings.cpp|#include \"form/runner.h\"|the core floor includes only core"
  "fuzz on the core|fuzz/savings_fuzzer.cpp|#include \"form/runner.h\"|the core floor includes only core"
  "angle brackets, spaced|ui/qt/angle.h|#  include <win32/utf.h>|the qt floor includes only qt, form and core"
  "up a folder|ui/qt/up.cpp|#include \"../win32/utf.h\"|climbs out of its folder"
  "up within a floor|ui/qt/within.cpp|#include \"qt/../win32/utf.h\"|climbs out of its folder"
  "up from a test|ui/form/tests/up_test.cpp|#include \"../../qt/dialogs.h\"|climbs out of its folder"
  "absolute path|ui/web/absolute.cpp|#include \"/usr/include/stdio.h\"|climbs out of its folder"
  "test support above|core/tests/savings_test.cpp|#include \"schedule_click.h\"|is the form floor's test support, and the core floor includes only core")

file(REMOVE_RECURSE ${WORK})
# What the same-folder and test-support rows name.
file(WRITE ${WORK}/ui/web/window_digest.h "")
file(WRITE ${WORK}/ui/form/tests/schedule_click.h "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 1 path)
  list(GET row 2 line)
  file(WRITE ${WORK}/${path} "// ${path}\n\n${line}  // the case\n")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -DSTAMP=${WORK}/checked -P ${CHECK}
                RESULT_VARIABLE status ERROR_VARIABLE said)
set(failures 0)
function(fail text)
  message(NOTICE "FAIL: ${text}")
  math(EXPR failures "${failures} + 1")
  set(failures ${failures} PARENT_SCOPE)
endfunction()
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 path)
  list(GET row 2 line)
  list(LENGTH row fields)
  set(reason "")
  if(fields GREATER 3)
    list(GET row 3 reason)
  endif()
  string(FIND "${said}" "${path}:3: error: ${line}: ${reason}" at)
  string(FIND "${said}" "${path}:" named)
  if(reason STREQUAL "" AND NOT named EQUAL -1)
    fail("${name}: the check refused ${path}'s ${line}")
  elseif(NOT reason STREQUAL "" AND at EQUAL -1)
    fail("${name}: the check did not say \"${path}:3: error: ${line}: ${reason}\"")
  endif()
endforeach()
if(status EQUAL 0 OR EXISTS ${WORK}/checked)
  fail("the check passed a tree with crossings in it")
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} rows failed; the check said:\n${said}")
endif()
