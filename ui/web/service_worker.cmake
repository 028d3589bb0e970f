# Writes the service worker of a built page: the list of its files and a cache
# name taken from their contents, so that any change makes a new cache.
#   cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -DFILES="a;b;..." -P service_worker.cmake
set(digests "")
set(quoted "\"./\"")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 build_id "${digests}")
string(SUBSTRING "${build_id}" 0 16 SPORENIE_BUILD_ID)
set(SPORENIE_PAGE_FILES "${quoted}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
