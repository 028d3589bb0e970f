# The test dependencies of a cross build. GoogleTest is compiled from the
# distribution's sources with the cross compiler. The header-only nlohmann json is
# found through a package configuration of our own, whose include directory holds
# nothing but a link to the host's nlohmann headers: the host's /usr/include must
# never come before the cross compiler's own headers.

set(SPORENIE_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build with the cross compiler")
set(SPORENIE_NLOHMANN_JSON_HEADERS /usr/include/nlohmann CACHE PATH "The nlohmann json header directory")

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SPORENIE_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # GTest::gtest_main

set(_nlohmann_package ${CMAKE_BINARY_DIR}/cross-packages/nlohmann_json)
file(MAKE_DIRECTORY ${_nlohmann_package}/include)
file(CREATE_LINK ${SPORENIE_NLOHMANN_JSON_HEADERS} ${_nlohmann_package}/include/nlohmann SYMBOLIC)
file(WRITE ${_nlohmann_package}/nlohmann_jsonConfig.cmake [[
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/include")
endif()
]])
file(STRINGS ${SPORENIE_NLOHMANN_JSON_HEADERS}/detail/abi_macros.hpp _nlohmann_version_lines
     REGEX "#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) [0-9]+")
string(REGEX REPLACE ".*MAJOR ([0-9]+).*MINOR ([0-9]+).*PATCH ([0-9]+).*" "\\1.\\2.\\3"
       _nlohmann_version "${_nlohmann_version_lines}")
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${_nlohmann_package}/nlohmann_jsonConfigVersion.cmake
  VERSION ${_nlohmann_version} COMPATIBILITY SameMajorVersion)
set(nlohmann_json_DIR ${_nlohmann_package} CACHE PATH "nlohmann json package for the cross build" FORCE)

# Listing the tests needs Wine: do it when the tests run, not when they are built.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
