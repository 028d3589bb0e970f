# Writes the service worker of a built page: every file of it with the SHA-256
# digest it must have (in the base64 that subresource integrity takes), and a
# build name taken from those digests, so that any change makes a new cache.
#   cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -DFILES="a;b;..." -P service_worker.cmake
# "./" is the page's address, which serves index.html.

set(base64_alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")

# The base64 form of the bytes a text of hex digits spells.
function(hex_to_base64 hex output)
  string(LENGTH "${hex}" length)
  set(encoded "")
  set(position 0)
  while(position LESS length)
    math(EXPR left "${length} - ${position}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${position} ${left} group)
    # Up to three bytes, padded to 24 bits, give four characters; one byte
    # gives two of them and "==", two bytes three and "=".
    math(EXPR padding "6 - ${left}")
    string(REPEAT "0" ${padding} zeros)
    math(EXPR bits "0x${group}${zeros}")
    math(EXPR characters "(${left} / 2 * 4 + 2) / 3")
    foreach(shift 18 12 6 0)
      if(characters GREATER 0)
        math(EXPR index "(${bits} >> ${shift}) & 63")
        string(SUBSTRING "${base64_alphabet}" ${index} 1 character)
        string(APPEND encoded "${character}")
      else()
        string(APPEND encoded "=")
      endif()
      math(EXPR characters "${characters} - 1")
    endforeach()
    math(EXPR position "${position} + 6")
  endwhile()
  set(${output} "${encoded}" PARENT_SCOPE)
endfunction()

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
