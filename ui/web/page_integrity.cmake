# Writes the page's index.html from the one page_markup wrote, with the digest
# of every script, style sheet and module preload, and of the WebAssembly
# module's preload (main.js fetches the module with that digest), as the
# browser checks before it runs or applies any of them. The font's preload
# gets none: @font-face cannot carry one, and a preload whose digest its
# request does not carry is fetched twice. notice.js gets none either: opened
# from a file, where it says the page needs a server, every file is of another
# origin than the page, and a browser refuses any such file with a digest.
#   cmake -DSITE=<folder> -DPAGE=<page_markup's index.html> [-DCHECK=ON] -P page_integrity.cmake
# With CHECK, fails unless the site's index.html is what it would write.

include(${CMAKE_CURRENT_LIST_DIR}/integrity.cmake)

file(READ "${PAGE}" page)
string(REGEX MATCHALL "<(script|link) [^>]*>" tags "${page}")
foreach(tag IN LISTS tags)
  if(tag MATCHES "^<script .*src=\"([^\"]+)\"")
    set(file "${CMAKE_MATCH_1}")
    if(file STREQUAL "notice.js")
      continue()
    endif()
  elseif(tag MATCHES "rel=\"(stylesheet|modulepreload)\"" OR (tag MATCHES "rel=\"preload\"" AND tag MATCHES "as=\"fetch\""))
    string(REGEX MATCH "href=\"([^\"]+)\"" href "${tag}")
    set(file "${CMAKE_MATCH_1}")
  else()
    continue()
  endif()
  file_integrity("${SITE}/${file}" integrity)
  string(REGEX REPLACE ">$" " integrity=\"${integrity}\">" checked "${tag}")
  string(REPLACE "${tag}" "${checked}" page "${page}")
endforeach()

# A module's import carries no digest: it is fetched with the one an import
# map gives its address. The map must come before any module is fetched, and
# the page's policy lets it, an inline script, run by its digest alone.
string(REGEX MATCHALL "<link rel=\"modulepreload\" href=\"[^\"]+\" integrity=\"[^\"]+\">" preloads "${page}")
set(entries "")
foreach(preload IN LISTS preloads)
  string(REGEX MATCH "href=\"([^\"]+)\" integrity=\"([^\"]+)\"" pair "${preload}")
  string(APPEND entries ",\"./${CMAKE_MATCH_1}\":\"${CMAKE_MATCH_2}\"")
endforeach()
string(SUBSTRING "${entries}" 1 -1 entries)
set(import_map "{\"integrity\":{${entries}}}")
string(SHA256 map_digest "${import_map}")
hex_to_base64(${map_digest} map_integrity)
list(GET preloads 0 first_preload)
string(REPLACE "${first_preload}" "<script type=\"importmap\">${import_map}</script>\n${first_preload}" page "${page}")
string(REPLACE "script-src 'self'" "script-src 'self' 'sha256-${map_integrity}'" page "${page}")

if(CHECK)
  file(READ "${SITE}/index.html" written)
  if(NOT written STREQUAL page)
    message(FATAL_ERROR "${SITE}/index.html is not what the build writes: it was changed after the build wrote it")
  endif()
else()
  file(WRITE "${SITE}/index.html" "${page}")
endif()
