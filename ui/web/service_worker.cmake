# Writes the service worker of a built page: every file of it with the SHA-256
# digest it must have (the integrity that subresource integrity takes), and a
# build name taken from those digests, so that any change makes a new cache.
#   cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -DFILES="a;b;..." -P service_worker.cmake
# "./" is the page's address, which serves index.html.

include(${CMAKE_CURRENT_LIST_DIR}/integrity.cmake)

set(digests "")
set(entries "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  hex_to_base64(${digest} integrity)
  if(file STREQUAL "index.html")
    string(APPEND entries ",\n  \"./\": \"sha256-${integrity}\"")
  endif()
  string(APPEND entries ",\n  \"${file}\": \"sha256-${integrity}\"")
endforeach()
string(SHA256 build_id "${digests}")
string(SUBSTRING "${build_id}" 0 16 SPORENIE_BUILD_ID)
string(SUBSTRING "${entries}" 1 -1 entries)
set(SPORENIE_PAGE_FILES "{${entries}\n}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
