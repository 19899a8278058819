# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all): libc
# calls checked where the optimiser can see the sizes, a strong stack protector, stack clash
# and control-flow protection, and relocations read-only and bound at start.
option(PIXMORA_HARDENING "Build with the hardening flags of Debian's packages" ON)
if(PIXMORA_HARDENING)
  # The checked libc calls need the optimiser; the sanitizers do their own checking.
  if(NOT PIXMORA_SANITIZE AND NOT PIXMORA_SANITIZE_THREAD AND NOT PIXMORA_FUZZ)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
  endif()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    add_compile_options(-fcf-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
