# The subresource integrity of a file: "sha256-" and the base64 of its SHA-256
# digest. Included by the scripts that write the page's digests.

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

function(file_integrity path output)
  file(SHA256 "${path}" digest)
  hex_to_base64(${digest} encoded)
  set(${output} "sha256-${encoded}" PARENT_SCOPE)
endfunction()
